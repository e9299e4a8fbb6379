/*
 * Checks a binding that copies four volumes from a settings asset to the exposed parameters of a
 * mixer, converted to decibels. It writes all four once at start and afterwards one at a time as
 * change events arrive. The fixture creates the settings and the mixer before any binding exists.
 * Most tests go through StartedBinding, which runs the start and then overwrites the parameters
 * with a marker value, so that later writes stand out.
 */
#include "gameplay/setup_audio_mixer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/scene_object.h"
#include "gameplay/application_settings.h"
#include "support/runtime_fixture.h"

using Engine::AudioMixer;
using TheGame::ApplicationSettings;
using TheGame::SetupAudioMixer;

namespace {

constexpr std::array<const char*, 4> Parameters = {"MasterVolume", "MusicVolume", "SFXVolume", "VoiceVolume"};
// The tested volumes, 0 to 1, give -80 to 0 decibels, so a parameter that still reads 12 has not
// been written.
constexpr float Untouched = 12.0f;

class SetupAudioMixerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Mixer = &AudioMixer::Create("Mixer");
    Engine::AudioMixerGroup& master = Mixer->CreateGroup("Master", nullptr);
    // The exposed names must match those in Parameters, because StartedBinding writes and
    // Parameter reads by name.
    Mixer->ExposeVolume("MasterVolume", master);
    Mixer->ExposeVolume("MusicVolume", Mixer->CreateGroup("Music", &master));
    Mixer->ExposeVolume("SFXVolume", Mixer->CreateGroup("SFX", &master));
    Mixer->ExposeVolume("VoiceVolume", Mixer->CreateGroup("Voice", &master));
  }

  /// A started binding whose writes so far have been wiped, so that a test sees only its own.
  SetupAudioMixer& StartedBinding(AudioMixer* mixer) {
    SetupAudioMixer& binding = TestScene().CreateObject("Audio").AddComponent<SetupAudioMixer>();
    // The mixer has to be assigned before the first frame, because the start that writes the
    // volumes runs in it.
    binding.Mixer = mixer;
    Frames(1);
    // This goes through the fixture's mixer, not the argument, so the marker is in place even when
    // the binding was given null.
    for (const char* name : Parameters) Mixer->SetFloat(name, Untouched);
    return binding;
  }

  float Parameter(const char* name) const {
    float value = 0;
    // An unknown name fails the test here; otherwise the initial 0 could pass for a real reading
    // of 0 decibels.
    EXPECT_TRUE(Mixer->GetFloat(name, value));
    return value;
  }

  ApplicationSettings* Settings = nullptr;
  AudioMixer* Mixer = nullptr;
};

TEST_F(SetupAudioMixerTest, StartAppliesEveryCurrentVolume) {
  Settings->SetMusicVolume(0.5f);
  Settings->SetVoiceVolume(1.0f);
  SetupAudioMixer& binding = TestScene().CreateObject("Audio").AddComponent<SetupAudioMixer>();
  binding.Mixer = Mixer;
  EXPECT_EQ(Parameter("MasterVolume"), 0.0f);  // nothing before start
  Frames(1);
  // Master and SFX keep their default volume. The expected value is that of 0.55, as 20 *
  // log10(0.55) = -5.1927, while the 0.5 set for music gives -6.0206.
  EXPECT_NEAR(Parameter("MasterVolume"), -5.1927f, 1e-3f);
  EXPECT_NEAR(Parameter("MusicVolume"), -6.0206f, 1e-3f);
  EXPECT_NEAR(Parameter("SFXVolume"), -5.1927f, 1e-3f);
  EXPECT_EQ(Parameter("VoiceVolume"), 0.0f);
}

struct DecibelCase {
  float Volume;
  float Decibels;
};

class VolumeToDecibelsTable : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(VolumeToDecibelsTable, IsTwentyTimesTheBaseTenLogarithm) {
  EXPECT_NEAR(SetupAudioMixer::VolumeToDecibels(GetParam().Volume), GetParam().Decibels, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VolumeToDecibelsTable,
                         ::testing::Values(DecibelCase{1.0f, 0.0f}, DecibelCase{0.55f, -5.1927f},
                                           DecibelCase{0.5f, -6.0206f}, DecibelCase{0.1f, -20.0f},
                                           DecibelCase{0.0001f, -80.0f}));

TEST_F(SetupAudioMixerTest, MasterAtOneIsZeroDecibelsAndAtZeroIsClampedToMinusEighty) {
  StartedBinding(Mixer);
  Settings->SetMasterVolume(1.0f);
  EXPECT_EQ(Parameter("MasterVolume"), 0.0f);
  // The logarithm of 0 is not finite, so silence has to end at a floor: the value of volume
  // 0.0001, 20 * -4 = -80.
  Settings->SetMasterVolume(0.0f);
  EXPECT_NEAR(Parameter("MasterVolume"), -80.0f, 1e-3f);
}

TEST_F(SetupAudioMixerTest, EachVolumeWritesOnlyItsOwnParameter) {
  StartedBinding(Mixer);
  Settings->SetSfxVolume(0.1f);
  EXPECT_NEAR(Parameter("SFXVolume"), -20.0f, 1e-3f);
  EXPECT_EQ(Parameter("MasterVolume"), Untouched);
  EXPECT_EQ(Parameter("MusicVolume"), Untouched);
  EXPECT_EQ(Parameter("VoiceVolume"), Untouched);
  Settings->SetMusicVolume(0.1f);
  Settings->SetVoiceVolume(0.1f);
  EXPECT_NEAR(Parameter("MusicVolume"), -20.0f, 1e-3f);
  EXPECT_NEAR(Parameter("VoiceVolume"), -20.0f, 1e-3f);
  EXPECT_EQ(Parameter("MasterVolume"), Untouched);
}

TEST_F(SetupAudioMixerTest, UnchangedValueWritesNothing) {
  StartedBinding(Mixer);
  // Writing back the current value must raise no change event, so the marker survives.
  Settings->SetSfxVolume(Settings->SfxVolume());
  EXPECT_EQ(Parameter("SFXVolume"), Untouched);
}

TEST_F(SetupAudioMixerTest, WithoutMixerNothingHappens) {
  StartedBinding(nullptr);
  Settings->SetMasterVolume(1.0f);
  EXPECT_EQ(Parameter("MasterVolume"), Untouched);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(SetupAudioMixerTest, DisabledBindingStillFollowsAndDestroyedOneLetsGo) {
  SetupAudioMixer& binding = StartedBinding(Mixer);
  // Disabling does not detach the listeners: the next change to 1.0 still reaches the mixer as 0
  // decibels.
  binding.SetEnabled(false);
  Settings->SetMasterVolume(1.0f);
  EXPECT_EQ(Parameter("MasterVolume"), 0.0f);
  // Destruction is immediate so that the listeners are already gone when the next lines look,
  // without running another frame.
  Engine::Object::DestroyImmediately(&binding.GetSceneObject());
  EXPECT_FALSE(Settings->OnMasterVolumeChange.HasListeners());
  EXPECT_FALSE(Settings->OnMusicVolumeChange.HasListeners());
  EXPECT_FALSE(Settings->OnSfxVolumeChange.HasListeners());
  EXPECT_FALSE(Settings->OnVoiceVolumeChange.HasListeners());
  // A listener left behind would write -6.0206 here; the parameter keeps the 0 from the earlier
  // change.
  Settings->SetMasterVolume(0.5f);
  EXPECT_EQ(Parameter("MasterVolume"), 0.0f);
}

}  // namespace
