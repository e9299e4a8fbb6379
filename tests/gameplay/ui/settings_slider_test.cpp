/*
 * Drives volume sliders through simulated pointer presses and direct calls, and checks what
 * reaches the settings object and what the widget shows. MakeSlider builds a slider with its
 * adapter, and activating it makes the adapter show the stored volume. From then on a moved slider
 * writes its value to the setting its target selects, while a setting changed elsewhere shows up
 * when the menu is closed and opened again. The tests therefore compare two states that may differ
 * for a while: the widget's value, read by Shown, and the stored volume.
 */
#include "gameplay/ui/settings_slider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/application_settings.h"
#include "support/file_bytes.h"

using Orvane::ApplicationSettingsBase;
using TheGame::ApplicationSettings;
using TheGame::UI::SettingsSlider;
using Target = SettingsSlider::SliderTargetOption;

namespace {

/// Settings menus of volume sliders over 200 x 20 tracks, one above the other from (100, 100); a
/// press at a fraction of the way along a track sets that slider to the fraction.
class SettingsSliderTest : public UiTest::UiFixture {
 public:
  // The base SetUp has to run first, since Menu is created under the Root() it provides.
  void SetUp() override {
    UiFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Menu = &MakeElement(Root(), "Menu", {0, 0}, {800, 600}).GetSceneObject();
  }

  /// A slider authored inactive with its adapter, then brought to life.
  SettingsSlider& MakeSlider(Target target, float minValue = 0, float maxValue = 1) {
    // The counter is raised here, before the name is built, so the first slider is "Slider1" at y
    // = 100 and the second "Slider2" at y = 140.
    const float y = 100 + 40 * static_cast<float>(_sliders++);
    Engine::SceneObject& track =
        MakeImage(*Menu, "Slider" + std::to_string(_sliders), {100, y}, {200, 20}).GetSceneObject();
    // Kept inactive while it is put together: the adapter reads its setting when it is enabled, so
    // the slider, its range and TargetProperty must all be in place before SetActive(true) below.
    track.SetActive(false);
    Engine::Slider& slider = track.AddComponent<Engine::Slider>();
    slider.SetMinValue(minValue);
    slider.SetMaxValue(maxValue);
    Engine::RectTransform& handleArea = MakeElement(track, "HandleArea", {0, 0}, {200, 20});
    slider.SetHandleRect(MakeImage(handleArea.GetSceneObject(), "Handle", {0, 0}, {10, 0}).GetRectTransform());
    SettingsSlider& adapter = track.AddComponent<SettingsSlider>();
    adapter.TargetProperty = target;
    track.SetActive(true);
    return adapter;
  }

  /// Presses and releases the slider's track `fraction` of the way along.
  void PressAt(const SettingsSlider& adapter, float fraction) {
    // Taking the rectangle from the adapter's own object lets the press hit the right track
    // however many sliders exist. For the first one, fraction 0.25 gives x = 100 + 0.25 * 200 =
    // 150 at half height, y = 110.
    const Engine::Rect rect = ScreenRect(*adapter.GetSceneObject().GetComponent<Engine::RectTransform>());
    const Engine::Vector2 point{rect.XMin() + fraction * rect.width, rect.y + rect.height / 2};
    Events->PointerDown(-1, point);
    Events->PointerUp(-1, point);
  }

  // Reads the widget, not the setting. The adapter must have found its slider, because
  // CachedSlider is dereferenced unchecked.
  static float Shown(const SettingsSlider& adapter) { return adapter.CachedSlider->Value(); }

  ApplicationSettings* Settings = nullptr;
  Engine::SceneObject* Menu = nullptr;

 private:
  int _sliders = 0;
};

// Ties a target option to the getter and setter of the volume it should reach, as member pointers,
// so one loop can check the options against the settings directly, without going through the
// adapter.
struct VolumeCase {
  Target Option;
  float (ApplicationSettingsBase::*Get)();
  void (ApplicationSettingsBase::*Set)(float);
};

// The index matters: the test below derives the starting volume and the expected state of the
// other volumes from an entry's position here.
constexpr VolumeCase VolumeCases[] = {
    {Target::MasterVolume, &ApplicationSettingsBase::MasterVolume, &ApplicationSettingsBase::SetMasterVolume},
    {Target::MusicVolume, &ApplicationSettingsBase::MusicVolume, &ApplicationSettingsBase::SetMusicVolume},
    {Target::SFXVolume, &ApplicationSettingsBase::SfxVolume, &ApplicationSettingsBase::SetSfxVolume},
    {Target::VoiceVolume, &ApplicationSettingsBase::VoiceVolume, &ApplicationSettingsBase::SetVoiceVolume},
};

TEST_F(SettingsSliderTest, EachSliderShowsItsVolumeAndPressingItWritesOnlyThatVolume) {
  // Gives the volumes the distinct values 0.2, 0.4, 0.6 and 0.8, none equal to the 0.25 and 0.5
  // written later, so an adapter wired to the wrong volume shows up.
  for (std::size_t i = 0; i < std::size(VolumeCases); ++i) std::invoke(VolumeCases[i].Set, *Settings, 0.2f * (i + 1));
  for (std::size_t i = 0; i < std::size(VolumeCases); ++i) {
    const VolumeCase& c = VolumeCases[i];
    SettingsSlider& adapter = MakeSlider(c.Option);
    EXPECT_FLOAT_EQ(Shown(adapter), 0.2f * (i + 1)) << i;
    EXPECT_FLOAT_EQ(adapter.GetValue(), 0.2f * (i + 1)) << i;

    PressAt(adapter, 0.25f);
    EXPECT_FLOAT_EQ(std::invoke(c.Get, *Settings), 0.25f) << i;
    // With i = 2, entries 0 and 1 must read 0.25 from their own earlier rounds and entry 3 must
    // still read 0.8.
    for (std::size_t other = 0; other < std::size(VolumeCases); ++other) {
      if (other == i) continue;
      const float expected = other < i ? 0.25f : 0.2f * (other + 1);  // sliders pressed before keep 0.25
      EXPECT_FLOAT_EQ(std::invoke(VolumeCases[other].Get, *Settings), expected) << i << " changed " << other;
    }
    adapter.SetValue(0.5f);
    EXPECT_FLOAT_EQ(std::invoke(c.Get, *Settings), 0.5f) << i;
    // Puts back 0.25, the value later rounds expect of the sliders already handled.
    adapter.SetValue(0.25f);
  }
  EXPECT_TRUE(Log.Errors().empty());
}

// Follows one drag from the middle of the track to beyond its start. The setting has a floor above
// zero, so widget and setting end up apart until the menu is reopened.
TEST_F(SettingsSliderTest, DraggingSfxToZeroStoresTheVolumeFloorAndTheSliderShowsItWhenReopened) {
  SettingsSlider& adapter = MakeSlider(Target::SFXVolume);
  int changes = 0;
  Settings->OnSfxVolumeChange.Add([&changes](float, float) { ++changes; });
  const Engine::Rect rect = ScreenRect(*adapter.GetSceneObject().GetComponent<Engine::RectTransform>());
  Events->PointerDown(-1, {rect.XMin() + 100, 110});
  Events->PointerMove(-1, {rect.XMin() - 50, 110});  // past the start of the track
  Events->PointerUp(-1, {rect.XMin() - 50, 110});

  EXPECT_FLOAT_EQ(Settings->SfxVolume(), ApplicationSettingsBase::AudioMin);
  EXPECT_EQ(Shown(adapter), 0.0f);  // the widget keeps what the pointer set
  EXPECT_EQ(changes, 2);            // 0.5 on the press, then the floor

  // Reopening moves the widget from 0 to the floor. The setting already holds that value, so no
  // further change is raised.
  Menu->SetActive(false);
  Menu->SetActive(true);
  EXPECT_FLOAT_EQ(Shown(adapter), ApplicationSettingsBase::AudioMin);
  EXPECT_EQ(changes, 2);  // showing the stored value writes nothing new
}

TEST_F(SettingsSliderTest, ReopeningTheMenuShowsVolumesChangedElsewhere) {
  SettingsSlider& master = MakeSlider(Target::MasterVolume);
  SettingsSlider& voice = MakeSlider(Target::VoiceVolume);
  Menu->SetActive(false);
  Settings->SetMasterVolume(0.9f);
  Settings->SetVoiceVolume(0.1f);
  // A closed menu does not follow the settings: the widget still has the 0.55 it was created with.
  EXPECT_FLOAT_EQ(Shown(master), 0.55f);
  Menu->SetActive(true);
  EXPECT_FLOAT_EQ(Shown(master), 0.9f);
  EXPECT_FLOAT_EQ(Shown(voice), 0.1f);
  EXPECT_FLOAT_EQ(Settings->MasterVolume(), 0.9f);
  EXPECT_FLOAT_EQ(Settings->VoiceVolume(), 0.1f);
}

TEST_F(SettingsSliderTest, TheFirstShownValueComesFromTheSettingsFile) {
  // Settings already exists from SetUp, but the file is still picked up because it is written
  // before MakeSlider causes the first read. The byte order mark in front checks that loading
  // copes with it.
  TestSupport::WriteFileBytes(DataFolder() / "settings.txt",
                              std::string(TestSupport::Utf8Bom).append(R"({"_musicVolume":0.3})"));
  SettingsSlider& adapter = MakeSlider(Target::MusicVolume);
  EXPECT_FLOAT_EQ(Shown(adapter), 0.3f);
  EXPECT_TRUE(Settings->IsLoaded());
}

TEST_F(SettingsSliderTest, ASliderRangeThatCannotShowTheVolumeStoresTheClampedValueWhenTheSliderMoves) {
  Settings->SetMusicVolume(0.2f);
  // The stored 0.2 lies below this slider's range of 0.5 to 1, so the widget can come no closer
  // than 0.5.
  SettingsSlider& adapter = MakeSlider(Target::MusicVolume, 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(Shown(adapter), 0.5f);
  EXPECT_FLOAT_EQ(Settings->MusicVolume(), 0.2f);  // the slider already sat at its minimum: nothing moved

  Menu->SetActive(false);
  // Moves the widget off its minimum without telling the adapter. On reopening, 0.2 is clamped to
  // 0.5, which is now a move from 0.9, so the slider reports it and the adapter stores 0.5 over
  // the 0.2.
  adapter.CachedSlider->SetValueWithoutNotify(0.9f);
  Menu->SetActive(true);
  EXPECT_FLOAT_EQ(Shown(adapter), 0.5f);
  EXPECT_FLOAT_EQ(Settings->MusicVolume(), 0.5f);
}

TEST_F(SettingsSliderTest, ATargetOutsideTheOptionsIsRefused) {
  SettingsSlider& adapter = MakeSlider(Target::MasterVolume);
  // Changed after creation, so the adapter has started normally with a valid target and the
  // failures below come from the bad one.
  adapter.TargetProperty = static_cast<Target>(4);
  EXPECT_THROW(adapter.SetValue(0.3f), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(adapter.GetValue(), Engine::ArgumentOutOfRangeError);
  Menu->SetActive(false);
  Menu->SetActive(true);  // the enable hook's failure is logged
  // The two direct calls threw to the test itself, so the single logged error belongs to the
  // reopening.
  EXPECT_EQ(Log.Errors().size(), 1u);
  EXPECT_FLOAT_EQ(Settings->MasterVolume(), 0.55f);
}

TEST_F(SettingsSliderTest, WithoutASliderCreationIsLoggedAsAnError) {
  Engine::SceneObject& object = Menu->CreateChild("Bare");
  // Inactive while the adapter is added, so its start-up happens at SetActive(true), with no
  // slider on the object to find.
  object.SetActive(false);
  SettingsSlider& adapter = object.AddComponent<SettingsSlider>();
  object.SetActive(true);
  EXPECT_EQ(adapter.CachedSlider, nullptr);
  EXPECT_FALSE(Log.Errors().empty());
}

TEST_F(SettingsSliderTest, ACopyWritesOnItsOwnAndDestroyingEitherLeavesTheOtherListening) {
  SettingsSlider& adapter = MakeSlider(Target::MasterVolume);
  Engine::Slider& original = *adapter.CachedSlider;
  Engine::SceneObject& copyObject = Engine::Instantiate(adapter.GetSceneObject(), &Menu->GetTransform(), false);
  SettingsSlider& copy = *copyObject.GetComponent<SettingsSlider>();
  // The copy must have found the slider on its own object. If it shared the original's, the checks
  // below would prove nothing, hence the assert.
  ASSERT_NE(copy.CachedSlider.Get(), &original);
  // Still one listener: making the copy did not add a second one to the original slider.
  EXPECT_EQ(original.OnValueChanged.ListenerCount(), 1u);

  copy.CachedSlider->SetValue(0.7f);
  EXPECT_FLOAT_EQ(Settings->MasterVolume(), 0.7f);
  Engine::Object::DestroyImmediately(&copyObject);
  original.SetValue(0.3f);
  EXPECT_FLOAT_EQ(Settings->MasterVolume(), 0.3f);

  // Destroys the adapter component alone. Its slider stays alive, so the test can see that the
  // listener is gone and that moving to 0.8 leaves the stored 0.3 untouched.
  Engine::Object::DestroyImmediately(&adapter);
  EXPECT_EQ(original.OnValueChanged.ListenerCount(), 0u);
  original.SetValue(0.8f);
  EXPECT_FLOAT_EQ(Settings->MasterVolume(), 0.3f);
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
