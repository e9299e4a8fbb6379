/*
 * Plays short clips through AudioSource and compares the mixed samples with sums worked out by
 * hand. Two clocks run side by side: Pull draws interleaved stereo samples from the mix, while
 * Frames advances game time, and IsPlaying and PlaybackTime follow the second. A test that pulls a
 * clip to its end can therefore still see the source as playing until enough frame time has
 * passed. ConstantClip gives 0.8 unless a value is passed, so the expected levels are 0.8 times
 * the gains on the way.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/object.h"

using namespace Engine;

namespace {

// Builds the group chain Master to SFX afresh for each test. The base SetUp runs first because the
// mixer is made inside the environment it prepares.
class AudioSourceTest : public AudioTest::AudioFixture {
 public:
  void SetUp() override {
    AudioFixture::SetUp();
    Mixer = &AudioMixer::Create("Mixer");
    Master = &Mixer->CreateGroup("Master", nullptr);
    Sfx = &Mixer->CreateGroup("SFX", Master);
  }

  AudioMixer* Mixer = nullptr;
  AudioMixerGroup* Master = nullptr;
  AudioMixerGroup* Sfx = nullptr;
};

// An ASSERT in a helper returns from the helper alone, so it stops at the first wrong sample and
// the calling test goes on. A tolerance of 0 demands exact values.
void ExpectAllFrames(const std::vector<float>& mixed, float expected, float tolerance = 1e-4f) {
  for (std::size_t index = 0; index < mixed.size(); ++index) {
    ASSERT_NEAR(mixed[index], expected, tolerance) << "sample " << index;
  }
}

TEST_F(AudioSourceTest, GroupAtMinusSixDecibelsHalvesTheAmplitude) {
  // Decibels become a factor by 10^(dB/20): -6.0206 gives 0.5, and 0.8 * 0.5 = 0.4.
  Sfx->SetVolume(-6.0206f);
  AudioSource& source = MakeSource(&ConstantClip(480));
  source.SetOutputAudioMixerGroup(Sfx);
  source.Play();
  ExpectAllFrames(Pull(480), 0.4f);
}

TEST_F(AudioSourceTest, OneShotAtHalfScaleComesOutAtHalfAmplitude) {
  AudioSource& source = MakeSource(nullptr);
  source.PlayOneShot(&ConstantClip(480), 0.5f);
  ExpectAllFrames(Pull(480), 0.4f);
}

// One row of gains in decibels. Factor is the product of both linear gains, which equals
// 10^((MasterDb + ChildDb) / 20).
struct GainCase {
  float MasterDb;
  float ChildDb;
  float Factor;
};

class GroupGainTable : public AudioSourceTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GroupGainTable, MasterAndChildGainsMultiply) {
  Master->SetVolume(GetParam().MasterDb);
  Sfx->SetVolume(GetParam().ChildDb);
  // Gain() on the child already includes its parent, and it is right at once, before any frame has
  // run.
  EXPECT_NEAR(Sfx->Gain(), GetParam().Factor, 1e-4f);
  AudioSource& source = MakeSource(&ConstantClip(480));
  source.SetOutputAudioMixerGroup(Sfx);
  source.Play();
  ExpectAllFrames(Pull(480), 0.8f * GetParam().Factor);
}

// Two halvings give 0.25, and +6.0206 with -6.0206 cancel to 1, so a boost in one group can make
// up for a cut in the other.
INSTANTIATE_TEST_SUITE_P(Cases, GroupGainTable,
                         ::testing::Values(GainCase{0, 0, 1}, GainCase{-6.0206f, -6.0206f, 0.25f},
                                           GainCase{-20, 0, 0.1f}, GainCase{0, -20, 0.1f}, GainCase{-80, 0, 0.0001f},
                                           GainCase{6.0206f, -6.0206f, 1}));

TEST_F(AudioSourceTest, GroupChangesWhilePlayingReachTheMixAtTheFrameEnd) {
  AudioSource& source = MakeSource(&ConstantClip(Rate));
  source.SetOutputAudioMixerGroup(Sfx);
  source.Play();
  ExpectAllFrames(Pull(100), 0.8f);
  Master->SetVolume(-6.0206f);
  // The new Master volume is carried to the mix when a frame ends, so a frame must pass before the
  // level drops from 0.8 to 0.4.
  Frames(1);
  ExpectAllFrames(Pull(100), 0.4f);
}

TEST_F(AudioSourceTest, PitchTwoPlaysTheClipInHalfTheTime) {
  AudioSource& source = MakeSource(&ConstantClip(4800));  // 0.1 s
  source.SetPitch(2.0f);
  source.Play();
  EXPECT_EQ(SoundingFrames(Pull(4800)), 2400);
  // All samples have been pulled, yet the source plays on by frame time: 0.1 s at pitch 2 lasts
  // 0.05 s, so 0.04 s is inside it and 0.06 s is past it.
  Frames(4, 0.01f);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2, 0.01f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ClipOfAnotherRateIsResampledWithLinearInterpolation) {
  // At half the output rate each clip frame spans two output frames. The values in between are
  // averages, and the last sample fades towards silence: 0, 0.5, 1, 0.5, 0.
  AudioClip& clip = AudioClip::Create("Ramp", 1, Rate / 2, {0.0f, 1.0f});
  MakeSource(&clip).Play();
  const std::vector<float> mixed = Pull(6);
  const std::vector<float> left = {mixed[0], mixed[2], mixed[4], mixed[6], mixed[8], mixed[10]};
  EXPECT_EQ(left, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}));
}

TEST_F(AudioSourceTest, StereoClipKeepsItsChannelsAndMonoFeedsBoth) {
  // Left is 0.25 + 0.125 = 0.375 and right is -0.5 + 0.125 = -0.375. These fractions are exact in
  // binary, so the vectors can be compared with ==.
  MakeSource(&AudioClip::Create("Stereo", 2, Rate, {0.25f, -0.5f, 0.25f, -0.5f})).Play();
  MakeSource(&ConstantClip(2, 0.125f), "Mono").Play();
  EXPECT_EQ(Pull(2), (std::vector<float>{0.375f, -0.375f, 0.375f, -0.375f}));
}

TEST_F(AudioSourceTest, LoopWrapsToTheStart) {
  std::vector<float> ramp;
  for (int i = 0; i < 100; ++i) ramp.push_back(static_cast<float>(i + 1) / 100.0f);
  AudioSource& source = MakeSource(&AudioClip::Create("Ramp", 1, Rate, ramp));
  source.SetLoop(true);
  source.Play();
  const std::vector<float> mixed = Pull(250);
  // The clip has 100 frames, so output frame 100 is clip frame 0 again and frame 249 is clip frame
  // 49.
  EXPECT_FLOAT_EQ(mixed[2 * 100], mixed[0]);
  EXPECT_FLOAT_EQ(mixed[2 * 249], mixed[2 * 49]);
  // 2.5 s of frame time is far beyond the clip's 100 frames, so the reported time must wrap as the
  // sound does.
  Frames(10, 0.25f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(source.PlaybackTime(), 100.0f / Rate);
}

TEST_F(AudioSourceTest, DelayedPlayStartsAfterTheDelay) {
  AudioSource& source = MakeSource(&ConstantClip(480));  // 0.01 s
  source.PlayDelayed(0.01f);
  EXPECT_TRUE(source.IsPlaying());
  const std::vector<float> mixed = Pull(1000);
  // Frames 480 to 959 do sound, so a count of 0 shows that SoundingFrames is not a total over the
  // whole block.
  EXPECT_EQ(SoundingFrames(mixed), 0);
  EXPECT_EQ(mixed[2 * 479], 0.0f);
  EXPECT_EQ(mixed[2 * 480], 0.8f);
  EXPECT_EQ(mixed[2 * 959], 0.8f);
  EXPECT_EQ(mixed[2 * 960], 0.0f);
  // Of 0.015 s the first 0.01 s is the delay, which leaves a playback time of 0.005 s. The next
  // step reaches 0.021 s, past the end at 0.02 s.
  Frames(1, 0.015f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), 0.005f, 1e-5f);
  Frames(1, 0.006f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
  AudioSource& source = MakeSource(&ConstantClip(480, 0.2f));
  AudioClip& shot = ConstantClip(240, 0.1f);
  source.Play();
  source.PlayOneShot(&shot);
  source.PlayOneShot(&shot, 2.0f);
  const std::vector<float> mixed = Pull(480);
  // 0.2 + 0.1 + 0.1 * 2 = 0.5, so a one-shot scale above 1 is kept. By frame 300 the 240-frame
  // shots are over and the clip is alone.
  EXPECT_NEAR(mixed[0], 0.5f, 1e-6f);
  EXPECT_NEAR(mixed[2 * 300], 0.2f, 1e-6f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShots) {
  AudioSource& source = MakeSource(&ConstantClip(Rate, 0.2f));
  source.Play();
  source.PlayOneShot(&ConstantClip(Rate, 0.1f));
  // The second Play replaces the first voice. Stacking them would give 0.5, and cutting the
  // one-shot would give 0.2, instead of 0.3.
  source.Play();
  ExpectAllFrames(Pull(10), 0.3f, 1e-6f);
}

TEST_F(AudioSourceTest, StopSilencesClipOneShotsAndWaitingPlay) {
  AudioSource& source = MakeSource(&ConstantClip(Rate));
  source.Play();
  source.PlayOneShot(&ConstantClip(Rate));
  Pull(10);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  ExpectAllFrames(Pull(10), 0.0f, 0.0f);
  // A delayed play counts as playing while it waits, so Stop has to cancel it too.
  source.PlayDelayed(1.0f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotCountsAsPlayingForItsPitchAdjustedLength) {
  AudioSource& source = MakeSource(nullptr);
  source.SetPitch(0.5f);
  source.PlayOneShot(&ConstantClip(Rate / 2));  // 0.5 s of clip: 1 s at pitch 0.5
  Frames(9, 0.1f);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2, 0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchChangesReachVoicesAlreadyPlaying) {
  AudioSource& source = MakeSource(&ConstantClip(4800));
  source.Play();
  Pull(100);
  source.SetVolume(0.5f);
  source.SetPitch(2.0f);
  // 100 frames were used at pitch 1. The other 4700 pass at double speed and last 2350 output
  // frames.
  const std::vector<float> mixed = Pull(4800);
  EXPECT_NEAR(mixed[0], 0.4f, 1e-6f);
  EXPECT_EQ(SoundingFrames(mixed), 2350);
}

// Volume is held to 0..1. Negative pitch becomes 0, and NaN reads back as 0 as well.
TEST_F(AudioSourceTest, SettingsAreClamped) {
  AudioSource& source = MakeSource(nullptr);
  source.SetVolume(3.0f);
  EXPECT_EQ(source.Volume(), 1.0f);
  source.SetVolume(-1.0f);
  EXPECT_EQ(source.Volume(), 0.0f);
  source.SetPitch(-2.0f);
  EXPECT_EQ(source.Pitch(), 0.0f);
  source.SetPitch(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source.Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, MixIsLimitedToFullScale) {
  AudioSource& source = MakeSource(nullptr);
  // The sum is 0.8 - 0.2 + 0.8 = 1.4, which is cut to exactly 1.
  source.PlayOneShot(&ConstantClip(10, 0.8f));
  source.PlayOneShot(&ConstantClip(10, -0.8f), 0.25f);
  source.PlayOneShot(&ConstantClip(10, 0.8f));
  ExpectAllFrames(Pull(10), 1.0f, 0.0f);
}

TEST_F(AudioSourceTest, ClipDestroyedWhilePlayingIsStillMixedSafely) {
  AudioClip& clip = ConstantClip(480);
  MakeSource(&clip).Play();
  Pull(10);
  // The voice goes on at 0.8, so the samples must outlive the AudioClip object they came from.
  Object::DestroyImmediately(&clip);
  ExpectAllFrames(Pull(10), 0.8f);
}

TEST_F(AudioSourceTest, PlayOnEnableAndDisablingStops) {
  AudioSource& source = MakeSource(&ConstantClip(Rate));
  // Turned off first, so that the later SetEnabled(true) is a real change that triggers the play.
  source.SetEnabled(false);
  source.SetPlayOnEnable(true);
  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
  source.GetSceneObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  ExpectAllFrames(Pull(10), 0.0f, 0.0f);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
  AudioSource& source = MakeSource(&ConstantClip(Rate));
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(&ConstantClip(Rate));
  EXPECT_FALSE(source.IsPlaying());
  // One warning for each refused call, Play and PlayOneShot.
  EXPECT_EQ(Log.Warnings().size(), 2u);
  ExpectAllFrames(Pull(10), 0.0f, 0.0f);
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
  AudioSource& source = MakeSource(&ConstantClip(Rate));
  source.Play();
  // Setting a clip stops the voice without starting the new one, hence silence and not 0.1.
  source.SetClip(&ConstantClip(Rate, 0.1f));
  EXPECT_FALSE(source.IsPlaying());
  ExpectAllFrames(Pull(10), 0.0f, 0.0f);
}

}  // namespace
