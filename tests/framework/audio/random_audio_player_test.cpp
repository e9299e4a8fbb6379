/*
 * Checks how RandomAudioPlayer picks clips, queues them and plays them one after another on the
 * AudioSource beside it. The player waits on the frame clock while the sound comes from the mix,
 * so tests that listen over time must move both forward by the same amount. Clips have constant
 * levels that work as labels: a sample of 0.2 means that the 0.2 clip sounds alone. Queue state is
 * read from the player, and what is really heard is read from the mix.
 */
#include "framework/audio/random_audio_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_fixture.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Ref;
using Orvane::RandomValueSelectionMode;
using Orvane::Audio::RandomAudioPlayer;

namespace {

class RandomAudioPlayerTest : public AudioTest::AudioFixture {
 public:
  static constexpr float Step = 0.25f;
  // Must cover the same time as Step: 12000 frames in 0.25 s is 48000 frames per second. If one
  // changes without the other, the queue and the sound drift apart.
  static constexpr int StepFrames = 12000;

  // Sets Source as a side effect, so a test that never calls this finds it null. The source is
  // added before the player so that the player can find it at creation. Clips get equal weights
  // and keep their order in the list.
  RandomAudioPlayer& MakePlayer(RandomValueSelectionMode mode, std::vector<AudioClip*> clips) {
    Engine::SceneObject& object = TestScene().CreateObject("Player");
    Source = &object.AddComponent<AudioSource>();
    RandomAudioPlayer& player = object.AddComponent<RandomAudioPlayer>();
    player.Clips.SelectionMode = mode;
    for (AudioClip* clip : clips) player.Clips.Values.push_back({Ref<AudioClip>(clip), false, 1.0f});
    return player;
  }

  /// The level of the sound over the next step of the frame clock and the mix together.
  float StepLevel() {
    // The mix is pulled before the clock moves, so the level is the first sample of the step,
    // taken before the player can react to the new time.
    const float level = Pull(StepFrames)[0];
    Frames(1, Step);
    return level;
  }

  AudioSource* Source = nullptr;
};

TEST_F(RandomAudioPlayerTest, TwoQuickPlaysQueueClipsBackToBack) {
  RandomAudioPlayer& player = MakePlayer(RandomValueSelectionMode::Single, {&ConstantClip(Rate, 0.1f)});
  player.PlayAdditive();
  player.PlayAdditive();
  // The first clip has already left the queue to play, and the second waits.
  EXPECT_EQ(player.QueuedClipCount(), 1u);
  std::vector<float> levels;
  for (int step = 0; step < 9; ++step) levels.push_back(StepLevel());
  // One clip at a time for two seconds: no overlap, no gap.
  for (int step = 0; step < 8; ++step) EXPECT_NEAR(levels[step], 0.1f, 1e-6f) << "step " << step;
  // Two clips of one second fill steps 0 to 7, so step 8 begins at 2.0 s and must be silent.
  EXPECT_EQ(levels[8], 0.0f);
  EXPECT_FALSE(player.IsQueuePlaying());
  EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(RandomAudioPlayerTest, PlayReplacesWhatIsPlayingAndQueued) {
  RandomAudioPlayer& player = MakePlayer(
      RandomValueSelectionMode::Every,
      {&ConstantClip(Rate, 0.1f), &ConstantClip(Rate, 0.2f), &ConstantClip(Rate, 0.3f), &ConstantClip(Rate, 0.05f)});
  player.PlayAdditive();
  StepLevel();
  EXPECT_EQ(player.QueuedClipCount(), 3u);
  player.Play();
  // One of the four new clips plays and three wait. Adding to the old queue instead of replacing
  // it would give a larger count.
  EXPECT_EQ(player.QueuedClipCount(), 3u);
  EXPECT_TRUE(player.IsQueuePlaying());
  EXPECT_NEAR(StepLevel(), 0.1f, 1e-6f);  // the first clip again, alone
  // Together with the step above, these make four steps of 0.25 s, so the next pull starts at 1.0
  // s, where the second clip takes over.
  for (int step = 0; step < 3; ++step) StepLevel();
  EXPECT_NEAR(StepLevel(), 0.2f, 1e-6f);  // a whole second after the new start
}

TEST_F(RandomAudioPlayerTest, RandomPitchShortensTheWaitForTheNextClip) {
  // At normal speed each of these clips lasts 2 s. At pitch 1.25 it lasts 2 / 1.25 = 1.6 s, and
  // the frames below stop just before and just after that moment.
  RandomAudioPlayer& player =
      MakePlayer(RandomValueSelectionMode::Every, {&ConstantClip(2 * Rate, 0.1f), &ConstantClip(2 * Rate, 0.2f)});
  player.RandomizePitch = true;
  player.PitchRange = 0.5f;
  // The expected pitch depends on this seed and on the player's draw being the first one after it.
  // Another random call in between would change the pitch and with it the timing.
  Engine::Random::Seed(35872);  // the first draw gives a pitch of 1.25
  player.PlayAdditive();
  EXPECT_NEAR(Source->Pitch(), 1.25f, 1e-4f);
  Frames(31, 0.05f);  // 1.55 s
  EXPECT_EQ(player.QueuedClipCount(), 1u);
  Frames(2, 0.05f);  // 1.65 s
  EXPECT_EQ(player.QueuedClipCount(), 0u);
}

TEST_F(RandomAudioPlayerTest, PitchStaysOnTheSourceAndIsUnchangedWithoutRandomPitch) {
  RandomAudioPlayer& player = MakePlayer(RandomValueSelectionMode::Single, {&ConstantClip(Rate)});
  Source->SetPitch(2.0f);
  player.PlayAdditive();
  EXPECT_EQ(Source->Pitch(), 2.0f);
  player.RandomizePitch = true;
  player.PitchRange = 5.0f;  // used as 0.999: the pitch stays positive
  player.Play();
  // A pitch drawn within 0.999 of 1 lies between 0.001 and 1.999, so both bounds hold whatever the
  // draw and no seed is needed.
  EXPECT_GT(Source->Pitch(), 0.0f);
  EXPECT_LT(Source->Pitch(), 2.0f);
}

TEST_F(RandomAudioPlayerTest, EmptySelectionLeavesThePlayerIdleAndReady) {
  RandomAudioPlayer& player = MakePlayer(RandomValueSelectionMode::Every, {});
  player.PlayAdditive();
  EXPECT_FALSE(player.IsQueuePlaying());
  player.Clips.Values.push_back({Ref<AudioClip>(&ConstantClip(Rate)), false, 1.0f});
  // If the empty selection had left the player marked as playing, this call would merely queue the
  // clip and nothing would start.
  player.PlayAdditive();
  EXPECT_TRUE(player.IsQueuePlaying());
  EXPECT_TRUE(Source->IsPlaying());
}

TEST_F(RandomAudioPlayerTest, AlwaysEntryWithoutClipPlaysNothingAndTakesNoTime) {
  RandomAudioPlayer& player = MakePlayer(RandomValueSelectionMode::Single, {});
  // The flagged entry is taken although its weight is 0, and it has no clip. The player must pass
  // over it at once, so that the real clip is heard in the very first step and no warning is
  // logged.
  player.Clips.Values.push_back({Ref<AudioClip>(), true, 0.0f});
  player.Clips.Values.push_back({Ref<AudioClip>(&ConstantClip(Rate, 0.1f)), false, 1.0f});
  player.PlayAdditive();
  EXPECT_TRUE(Source->IsPlaying());
  EXPECT_NEAR(StepLevel(), 0.1f, 1e-6f);
  EXPECT_TRUE(Log.Warnings().empty());
}

TEST_F(RandomAudioPlayerTest, StopSilencesAndEndsThePlayer) {
  RandomAudioPlayer& player = MakePlayer(RandomValueSelectionMode::Every, {&ConstantClip(Rate), &ConstantClip(Rate)});
  player.PlayAdditive();
  player.Stop();
  EXPECT_FALSE(player.IsQueuePlaying());
  EXPECT_EQ(player.QueuedClipCount(), 0u);
  EXPECT_FALSE(Source->IsPlaying());
  EXPECT_EQ(StepLevel(), 0.0f);
}

TEST_F(RandomAudioPlayerTest, PlayerEndedByDeactivationStartsAgainLater) {
  RandomAudioPlayer& player = MakePlayer(RandomValueSelectionMode::Every, {&ConstantClip(Rate), &ConstantClip(Rate)});
  player.PlayAdditive();
  player.GetSceneObject().SetActive(false);
  player.GetSceneObject().SetActive(true);
  // Deactivation ends the player in the middle of its queue. It must also clear the playing state,
  // or this call would add to a queue that nothing works through.
  player.PlayAdditive();
  EXPECT_TRUE(player.IsQueuePlaying());
  EXPECT_TRUE(Source->IsPlaying());
}

TEST_F(RandomAudioPlayerTest, WithoutSourceNothingIsQueuedAndThatIsReportedOnce) {
  RandomAudioPlayer& player = TestScene().CreateObject("Bare").AddComponent<RandomAudioPlayer>();
  player.Clips.Values.push_back({Ref<AudioClip>(&ConstantClip(Rate)), false, 1.0f});
  player.PlayAdditive();
  player.Play();
  EXPECT_EQ(player.QueuedClipCount(), 0u);
  EXPECT_FALSE(player.IsQueuePlaying());
  // Both calls lack a source, yet the error is logged a single time.
  EXPECT_EQ(Log.Errors().size(), 1u);
}

TEST_F(RandomAudioPlayerTest, SourceIsFoundWhenAuthoredAndOnCopies) {
  Engine::SceneObject& authored = Engine::AssetStore::CreateTemplate("Shots");
  AudioSource& source = authored.AddComponent<AudioSource>();
  RandomAudioPlayer& player = authored.AddComponent<RandomAudioPlayer>();
  // The source is found on a template too, before any copy of it is made.
  EXPECT_EQ(player.CachedAudioSource, &source);
  Engine::SceneObject& copy = Engine::Instantiate(authored, nullptr, false);
  // The copy must refer to its own source. A reference still aimed at the template's source would
  // play on the wrong object.
  EXPECT_EQ(copy.GetComponent<RandomAudioPlayer>()->CachedAudioSource, copy.GetComponent<AudioSource>());
  Engine::SceneObject& late = TestScene().CreateObject("Late");
  // While the object is inactive the player can be added before the source. The search must
  // therefore succeed on activation, when both are present.
  late.SetActive(false);
  RandomAudioPlayer& latePlayer = late.AddComponent<RandomAudioPlayer>();
  AudioSource& lateSource = late.AddComponent<AudioSource>();
  late.SetActive(true);
  EXPECT_EQ(latePlayer.CachedAudioSource, &lateSource);
}

}  // namespace
