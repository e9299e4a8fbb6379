#include "gameplay/ui/settings_percent_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/application_settings.h"

using Orvane::ApplicationSettingsBase;
using TheGame::ApplicationSettings;
using TheGame::UI::SettingsPercentSlider;
using Target = SettingsPercentSlider::SliderTargetOption;

namespace {

/// A settings menu with one SFX volume slider in percent, whose changes are noted as (old, new).
class SettingsPercentSliderTest : public UiTest::UiFixture {
 public:
  struct Change {
    float Old;
    float New;
  };

  void SetUp() override {
    UiFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Settings->OnSfxVolumeChange.Add([this](float old, float now) { Changes.push_back({old, now}); });
    Menu = &MakeElement(Root(), "Menu", {0, 0}, {800, 600}).GetSceneObject();
  }

  /// A slider authored with a fractional 0.2..1 range, then given its adapter and brought to life.
  SettingsPercentSlider& MakeSlider() {
    Engine::SceneObject& track = MakeImage(*Menu, "SfxSlider", {100, 100}, {200, 20}).GetSceneObject();
    track.SetActive(false);
    Engine::Slider& slider = track.AddComponent<Engine::Slider>();
    slider.SetMinValue(0.2f);
    slider.SetMaxValue(1);
    slider.SetValue(0.4f);
    SettingsPercentSlider& adapter = track.AddComponent<SettingsPercentSlider>();
    adapter.TargetProperty = Target::SFXVolume;
    track.SetActive(true);
    return adapter;
  }

  void Reopen() {
    Menu->SetActive(false);
    Menu->SetActive(true);
  }

  ApplicationSettings* Settings = nullptr;
  Engine::SceneObject* Menu = nullptr;
  std::vector<Change> Changes;
};

TEST_F(SettingsPercentSliderTest, CreationMakesTheSliderRunInWholePercentsAndShowsTheVolumeInPercent) {
  Settings->SetSfxVolume(0.3f);
  Changes.clear();
  const SettingsPercentSlider& adapter = MakeSlider();
  const Engine::Slider& slider = *adapter.CachedSlider;
  EXPECT_TRUE(slider.WholeNumbers());
  EXPECT_EQ(slider.MinValue(), 0.0f);
  EXPECT_EQ(slider.MaxValue(), 100.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 30);
  EXPECT_FLOAT_EQ(Settings->SfxVolume(), 0.3f) << "showing the volume writes nothing back";
  EXPECT_TRUE(Changes.empty());
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(SettingsPercentSliderTest, EachPercentTheSliderTakesStoresItsFractionOnceAndReadsBackInPercent) {
  const struct {
    float Moved;   // what a drag or a key asks of the slider
    float Stored;  // the volume setting afterwards
    float Read;    // the adapter's GetValue
    float Shown;   // the slider when the menu is opened again
  } cases[] = {
      {79.6f, 0.8f, 80, 80},                             // the slider keeps whole percents
      {0, ApplicationSettingsBase::AudioMin, 0.01f, 0},  // the volume floor, shown as 0
      {100, 1, 100, 100},
      {37, 0.37f, 37, 37},
      {250, 1, 100, 100},  // past the end of the slider
  };
  SettingsPercentSlider& adapter = MakeSlider();
  Engine::Slider& slider = *adapter.CachedSlider;
  float before = Settings->SfxVolume();
  for (const auto& c : cases) {
    Changes.clear();
    slider.SetValue(c.Moved);
    EXPECT_FLOAT_EQ(Settings->SfxVolume(), c.Stored) << c.Moved;
    ASSERT_EQ(Changes.size(), 1u) << c.Moved;
    EXPECT_FLOAT_EQ(Changes[0].Old, before) << c.Moved;
    EXPECT_FLOAT_EQ(Changes[0].New, c.Stored) << c.Moved;
    EXPECT_NEAR(adapter.GetValue(), c.Read, 1e-4f) << c.Moved;

    Reopen();
    EXPECT_FLOAT_EQ(slider.Value(), c.Shown) << c.Moved;
    EXPECT_EQ(Changes.size(), 1u) << "reopening at " << c.Moved << " wrote the volume again";
    before = c.Stored;
  }
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
