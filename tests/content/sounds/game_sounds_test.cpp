/*
 * Checks the game's synthesized sounds from one table, in two ways. The finished clips are
 * compared with their expected name, format and length, and the raw samples are measured for
 * loudness, silent ends and smooth loops. The samples are made once per sound and shared by the
 * tests that measure them.
 */
#include "content/sounds/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "content/sounds/music_loop.h"
#include "content/sounds/sound_effects.h"
#include "content/sounds/sound_shaping.h"
#include "support/runtime_fixture.h"

using Content::GameSounds;
using Engine::AudioClip;
using Engine::Ref;

namespace {

// Ties the clip's member in GameSounds to the function that makes its samples, so that one loop
// can check both.
struct SoundCase {
  const char* Name;
  Ref<AudioClip> GameSounds::*Clip;
  std::vector<float> (*Synthesize)(std::uint32_t seed);
  double Seconds;
  bool Loops;
};

// Name must equal the clip's own name, and the music must stay at index 6, where its loop test
// looks for it.
constexpr SoundCase Sounds[] = {
    {"Jet", &GameSounds::Jet, &Content::Sounds::Jet, Content::Sounds::JetSeconds, true},
    {"Crackle", &GameSounds::Crackle, &Content::Sounds::Crackle, Content::Sounds::CrackleSeconds, true},
    {"Splash", &GameSounds::Splash, &Content::Sounds::Splash, Content::Sounds::SplashSeconds, false},
    {"Click", &GameSounds::Click, &Content::Sounds::Click, Content::Sounds::ClickSeconds, false},
    {"Victory", &GameSounds::Victory, &Content::Sounds::Victory, Content::Sounds::VictorySeconds, false},
    {"Defeat", &GameSounds::Defeat, &Content::Sounds::Defeat, Content::Sounds::DefeatSeconds, false},
    {"Music", &GameSounds::Music, &Content::Sounds::MusicLoop, Content::Sounds::MusicSeconds, true},
};

/// The samples of a sound, synthesized once for all tests (from a seed other than the shipped one).
const std::vector<float>& Synthesized(const SoundCase& sound) {
  // Keyed by the address of the table entry, so callers must pass elements of Sounds and not
  // copies. A std::map keeps its elements in place, so references returned earlier stay valid when
  // more sounds are added.
  static std::map<const SoundCase*, std::vector<float>> made;
  auto found = made.find(&sound);
  if (found == made.end()) found = made.emplace(&sound, sound.Synthesize(11)).first;
  return found->second;
}

// The average change from one sample to the next; 0, 0.5, 0.25 gives (0.5 + 0.25) / 2 = 0.375.
// Needs at least two samples, as it divides by their number less one.
float MeanStep(std::span<const float> samples) {
  double total = 0.0;
  for (std::size_t index = 1; index < samples.size(); ++index) total += std::fabs(samples[index] - samples[index - 1]);
  return static_cast<float>(total / static_cast<double>(samples.size() - 1));
}

using GameSoundsTest = TestSupport::RuntimeFixture;

TEST_F(GameSoundsTest, EverySoundHasItsLengthAndNameAndIsMonoAtTheOutputRate) {
  const GameSounds made = GameSounds::Create();
  for (const SoundCase& sound : Sounds) {
    SCOPED_TRACE(sound.Name);
    const AudioClip& clip = *(made.*sound.Clip);
    EXPECT_EQ(clip.Name(), sound.Name);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.SampleRate(), 48000);
    EXPECT_NEAR(clip.Length(), sound.Seconds, 1e-4);
  }
  EXPECT_NEAR(Content::Sounds::MusicSeconds, 10.0, 1e-9);  // four bars at 96 beats a minute
}

TEST(SoundSynthesisTest, EverySoundIsAudibleAndWithinFullScale) {
  for (const SoundCase& sound : Sounds) {
    SCOPED_TRACE(sound.Name);
    const std::span<const float> samples = Synthesized(sound);
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GE(*lowest, -1.0f);
    EXPECT_LE(*highest, 1.0f);
    EXPECT_GT(std::max(-*lowest, *highest), 0.3f);
    // Checked separately because comparisons with NaN are false, so the lowest and highest values
    // may not reveal one.
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float sample) { return std::isfinite(sample); }));
  }
}

TEST(SoundSynthesisTest, OneShotSoundsStartAndEndInSilence) {
  for (const SoundCase& sound : Sounds) {
    if (sound.Loops) continue;
    SCOPED_TRACE(sound.Name);
    const std::span<const float> samples = Synthesized(sound);
    EXPECT_LT(std::fabs(samples.front()), 1e-3f);
    EXPECT_LT(std::fabs(samples.back()), 1e-3f);
  }
}

TEST(SoundSynthesisTest, LoopsRunOnFromTheirEndIntoTheirStart) {
  for (const SoundCase& sound : Sounds) {
    if (!sound.Loops) continue;
    SCOPED_TRACE(sound.Name);
    const std::span<const float> samples = Synthesized(sound);
    const float jump = std::fabs(samples.front() - samples.back());
    // The step over the loop point is measured against the sound's own average step, since a noisy
    // sound hides a jump that would click in a smooth one. The small constant allows for a nearly
    // silent sound.
    EXPECT_LE(jump, 4.0f * MeanStep(samples) + 1e-4f);
  }
}

TEST(SoundSynthesisTest, MusicLoopMeetsItselfInSilenceWithoutAClick) {
  const std::vector<float>& music = Synthesized(Sounds[6]);
  EXPECT_LT(std::fabs(music.front()), 1e-3f);
  EXPECT_LT(std::fabs(music.back()), 1e-3f);
  // The slope across the loop point matches the slope just before it.
  const float acrossLoop = music.front() - music.back();
  // Silent ends alone could still leave a kink, so the last step inside the loop is compared with
  // the step across it.
  const float beforeEnd = music[music.size() - 1] - music[music.size() - 2];
  EXPECT_LT(std::fabs(acrossLoop - beforeEnd), 1e-3f);
}

TEST(SoundSynthesisTest, SoundsArePureFunctionsOfTheirSeed) {
  // Whole sample vectors are compared exactly: the same seed must give identical samples, with no
  // state carried over between calls.
  EXPECT_EQ(Content::Sounds::Jet(3), Content::Sounds::Jet(3));
  EXPECT_NE(Content::Sounds::Jet(3), Content::Sounds::Jet(4));
  EXPECT_EQ(Content::Sounds::Crackle(9), Content::Sounds::Crackle(9));
  EXPECT_NE(Content::Sounds::Splash(1), Content::Sounds::Splash(2));
  EXPECT_EQ(Content::Sounds::Click(5), Content::Sounds::Click(5));
}

}  // namespace
