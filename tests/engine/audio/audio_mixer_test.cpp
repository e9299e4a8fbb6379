/*
 * Checks a mixer's tree of groups: volumes set in decibels, the gain that results down the tree,
 * and access by exposed parameter name. Each test starts with Music below Master and Music's
 * volume exposed as "MusicVolume".
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "engine/core/errors.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

class AudioMixerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Mixer = &AudioMixer::Create("Mixer");
    Master = &Mixer->CreateGroup("Master", nullptr);
    Music = &Mixer->CreateGroup("Music", Master);
    // Exposing needs the group itself, so it comes after Music is made.
    Mixer->ExposeVolume("MusicVolume", *Music);
  }

  AudioMixer* Mixer = nullptr;
  AudioMixerGroup* Master = nullptr;
  AudioMixerGroup* Music = nullptr;
};

TEST_F(AudioMixerTest, ExposedParameterSetsAndReadsTheGroupVolume) {
  EXPECT_TRUE(Mixer->SetFloat("MusicVolume", -12.5f));
  EXPECT_EQ(Music->Volume(), -12.5f);
  float value = 0;
  EXPECT_TRUE(Mixer->GetFloat("MusicVolume", value));
  EXPECT_EQ(value, -12.5f);
}

// Names are case-sensitive, so "musicvolume" is unknown. A failed GetFloat leaves the caller's 7
// in place.
TEST_F(AudioMixerTest, UnknownParameterAnswersFalseAndChangesNothing) {
  EXPECT_FALSE(Mixer->SetFloat("musicvolume", -3.0f));
  float value = 7.0f;
  EXPECT_FALSE(Mixer->GetFloat("Nothing", value));
  EXPECT_EQ(value, 7.0f);
  EXPECT_EQ(Music->Volume(), 0.0f);
}

// Gains multiply from parent to child: -20 dB gives 10^(-1) = 0.1 for Master, -6.0206 dB gives
// about 0.5, so Music ends at 0.05.
TEST_F(AudioMixerTest, GainIsTenToTheDecibelsOverTwentyDownTheTree) {
  EXPECT_FLOAT_EQ(AudioMixerGroup::DecibelsToGain(0.0f), 1.0f);
  EXPECT_NEAR(AudioMixerGroup::DecibelsToGain(-6.0206f), 0.5f, 1e-5f);
  EXPECT_NEAR(AudioMixerGroup::DecibelsToGain(-80.0f), 0.0001f, 1e-9f);
  Master->SetVolume(-20.0f);
  Music->SetVolume(-6.0206f);
  EXPECT_NEAR(Master->Gain(), 0.1f, 1e-6f);
  EXPECT_NEAR(Music->Gain(), 0.05f, 1e-6f);
}

// SetFloat still answers true, because the result tells whether the name is known, not whether the
// value was taken.
TEST_F(AudioMixerTest, NanVolumeIsIgnored) {
  Music->SetVolume(-3.0f);
  EXPECT_TRUE(Mixer->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(Music->Volume(), -3.0f);
}

TEST_F(AudioMixerTest, GroupsAreFoundByNameInTheOrderMade) {
  EXPECT_EQ(Mixer->Master(), Master);
  EXPECT_EQ(Mixer->FindGroup("Music"), Music);
  EXPECT_EQ(Mixer->FindGroup("Voice"), nullptr);
  EXPECT_EQ(Mixer->Groups(), (std::vector<AudioMixerGroup*>{Master, Music}));
}

// A null parent asks for a master, and a mixer accepts only one. A group of another mixer can
// serve neither as parent nor as exposed target.
TEST_F(AudioMixerTest, SecondMasterAndForeignGroupsAreRefused) {
  EXPECT_THROW(Mixer->CreateGroup("Other", nullptr), InvalidOperationError);
  AudioMixer& other = AudioMixer::Create("Other");
  AudioMixerGroup& foreign = other.CreateGroup("Master", nullptr);
  EXPECT_THROW(Mixer->CreateGroup("Child", &foreign), InvalidOperationError);
  EXPECT_THROW(Mixer->ExposeVolume("X", foreign), InvalidOperationError);
}

}  // namespace
