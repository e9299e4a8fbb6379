/*
 * Drives PlayAudioIfNot through a real AudioSource on the same object and checks that its play
 * calls start a silent source but leave a playing one untouched. The fixture builds the pair
 * afresh for each test with a clip of constant level, so one pulled sample tells which clip sounds
 * and how loudly.
 */
#include "framework/audio/play_audio_if_not.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_fixture.h"

using Engine::AudioSource;
using Orvane::Audio::PlayAudioIfNot;

namespace {

class PlayAudioIfNotTest : public AudioTest::AudioFixture {
 public:
  void SetUp() override {
    AudioFixture::SetUp();
    Engine::SceneObject& object = TestScene().CreateObject("Speaker");
    Source = &object.AddComponent<AudioSource>();
    Source->SetClip(&ConstantClip(Rate, 0.1f));
    Player = &object.AddComponent<PlayAudioIfNot>();
  }

  AudioSource* Source = nullptr;
  PlayAudioIfNot* Player = nullptr;
};

TEST_F(PlayAudioIfNotTest, SilentSourceIsStarted) {
  Player->Play();
  EXPECT_TRUE(Source->IsPlaying());
  EXPECT_NEAR(Pull(1)[0], 0.1f, 1e-6f);
}

TEST_F(PlayAudioIfNotTest, PlayingSourceIsLeftAlone) {
  Source->Play();
  Frames(1, 0.5f);
  Player->Play();
  Player->PlayDelayed(0.1f);
  // A one-shot that got through would add its 0.3 to the mix and lift the sample above 0.1.
  Player->PlayOneShot(&ConstantClip(Rate, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(Source->PlaybackTime(), 0.5f);
  EXPECT_NEAR(Pull(1)[0], 0.1f, 1e-6f);
}

TEST_F(PlayAudioIfNotTest, DelayedPlayAndOneShotStartASilentSource) {
  Player->PlayDelayed(0.25f);
  EXPECT_TRUE(Source->IsPlaying());
  // Without this stop the one-shot would meet a playing source and be skipped. The expected level
  // is 0.3 * 0.5 = 0.15.
  Source->Stop();
  Player->PlayOneShot(&ConstantClip(Rate, 0.3f), 0.5f);
  EXPECT_NEAR(Pull(1)[0], 0.15f, 1e-6f);
}

TEST_F(PlayAudioIfNotTest, WithoutSourceNothingHappensAndThatIsReportedOnce) {
  Engine::SceneObject& bare = TestScene().CreateObject("Bare");
  PlayAudioIfNot& player = bare.AddComponent<PlayAudioIfNot>();
  EXPECT_FALSE(player.CachedAudioSource);
  player.Play();
  // The second refused call must not add a second error.
  player.PlayOneShot(&ConstantClip(Rate), 1.0f);
  EXPECT_EQ(Log.Errors().size(), 1u);
}

}  // namespace
