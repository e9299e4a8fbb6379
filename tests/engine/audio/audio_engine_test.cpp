/*
 * Drives the mixing core without a device, by submitting commands, handing them over with Flush
 * and rendering frames. A command takes effect in the first Render after its Flush, and spent
 * commands travel back the same way, to be let go in a later Flush. Except in the last test, one
 * thread plays both sides, which makes each step of that exchange visible.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

// Mono at the engine's own rate and the same value throughout, so the expected mix can be worked
// out by hand.
std::shared_ptr<const AudioClipData> Constant(int frames, float value) {
  return std::make_shared<const AudioClipData>(
      AudioClipData{1, AudioEngine::SampleRate, std::vector<float>(static_cast<std::size_t>(frames), value)});
}

AudioCommand OneShot(std::uint32_t source, std::shared_ptr<const AudioClipData> clip) {
  AudioCommand command = AudioCommand::ForSource(AudioCommand::Kind::PlayOneShot, source);
  command.Clip = std::move(clip);
  return command;
}

// Renders one stereo frame and returns its left sample. Each call also moves the engine on by a
// frame and takes in flushed commands.
float FirstSample(AudioEngine& engine) {
  std::vector<float> mixed(2);
  engine.Render(mixed.data(), 1);
  return mixed[0];
}

TEST(AudioEngineTest, CommandsWaitForTheHandOver) {
  AudioEngine engine;
  engine.Submit(OneShot(1, Constant(100, 0.5f)));
  EXPECT_EQ(FirstSample(engine), 0.0f);
  engine.Flush();
  EXPECT_EQ(FirstSample(engine), 0.5f);
}

TEST(AudioEngineTest, SampleDataIsReleasedOnTheMainThreadOnly) {
  AudioEngine engine;
  std::shared_ptr<const AudioClipData> first = Constant(1, 0.5f);
  std::weak_ptr<const AudioClipData> watched = first;
  // Moving the pointer in leaves the engine as sole owner, so watched expires exactly when the
  // engine lets go. It survives each Render and expires only in a Flush.
  engine.Submit(OneShot(1, std::move(first)));
  engine.Flush();
  FirstSample(engine);                            // the clip ends; its voice keeps the data
  engine.Submit(OneShot(2, Constant(1, 0.25f)));  // takes the same voice, handing the data back
  engine.Flush();
  FirstSample(engine);
  engine.Flush();
  EXPECT_FALSE(watched.expired());  // held by the spent command until the mixer gives it back
  FirstSample(engine);
  EXPECT_FALSE(watched.expired());
  engine.Flush();
  EXPECT_TRUE(watched.expired());
}

TEST(AudioEngineTest, VoicesBeyondTheLimitAreDropped) {
  AudioEngine engine;
  // The loop runs to MaxVoices inclusive and so submits one clip too many. The sum must stay at
  // MaxVoices times 0.01.
  for (int voice = 0; voice <= AudioEngine::MaxVoices; ++voice) engine.Submit(OneShot(1, Constant(10, 0.01f)));
  engine.Flush();
  EXPECT_NEAR(FirstSample(engine), 0.01f * AudioEngine::MaxVoices, 1e-5f);
}

TEST(AudioEngineTest, GroupGainScalesItsVoices) {
  AudioEngine engine;
  engine.Submit(AudioCommand::GroupGain(3, 0.25f));
  AudioCommand command = OneShot(1, Constant(10, 0.8f));
  command.Group = 3;
  engine.Submit(std::move(command));
  engine.Submit(OneShot(2, Constant(10, 0.1f)));  // no group
  engine.Flush();
  // 0.8 * 0.25 from the grouped voice plus 0.1 from the ungrouped one gives 0.3.
  EXPECT_FLOAT_EQ(FirstSample(engine), 0.3f);
}

TEST(AudioEngineTest, NotANumberInAClipComesOutAsSilence) {
  AudioEngine engine;
  engine.Submit(OneShot(1, Constant(10, std::numeric_limits<float>::quiet_NaN())));
  engine.Flush();
  EXPECT_EQ(FirstSample(engine), 0.0f);
}

// Each run uses a fresh engine, and the results must match exactly, not just closely. The second
// block starts at 1400 because 700 stereo frames take two values each.
TEST(AudioEngineTest, RenderIsDeterministic) {
  const auto render = [] {
    AudioEngine engine;
    AudioCommand command = OneShot(1, Constant(1000, 0.3f));
    command.Pitch = 0.77f;
    engine.Submit(std::move(command));
    engine.Flush();
    std::vector<float> mixed(2 * 2000);
    engine.Render(mixed.data(), 700);
    engine.Render(mixed.data() + 1400, 1300);
    return mixed;
  };
  EXPECT_EQ(render(), render());
}

// One thread renders without pause while the other submits and flushes, with sources 0 to 4
// starting clips and source 2 also being stopped.
TEST(AudioEngineTest, MainAndAudioThreadsWorkAtOnce) {
  AudioEngine engine;
  std::atomic<bool> done = false;
  std::thread audio([&] {
    std::vector<float> mixed(2 * 256);
    while (!done) engine.Render(mixed.data(), 256);
  });
  const std::shared_ptr<const AudioClipData> clip = Constant(300, 0.01f);
  for (int round = 0; round < 2000; ++round) {
    engine.Submit(OneShot(static_cast<std::uint32_t>(round % 5), clip));
    if (round % 7 == 0) engine.Submit(AudioCommand::ForSource(AudioCommand::Kind::Stop, 2));
    engine.Flush();
  }
  // Must be set before the join, or the audio thread would never leave its loop.
  done = true;
  audio.join();
  std::weak_ptr<const AudioClipData> watched = clip;
  EXPECT_FALSE(watched.expired());
}

}  // namespace
