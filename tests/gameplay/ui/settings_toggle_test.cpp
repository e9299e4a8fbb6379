/*
 * Clicks toggles bound to on/off settings and checks the stored switch, the callback it raises and
 * what the widget shows. A click flips the widget, whose event makes the adapter write the setting
 * its target selects; enabling the adapter carries the stored value back to the widget. MakeToggle
 * records where each toggle was placed, so ClickToggle can find it by its creation index.
 */
#include "gameplay/ui/settings_toggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/application_settings.h"

using Orvane::ApplicationSettingsBase;
using TheGame::ApplicationSettings;
using TheGame::UI::SettingsToggle;
using Target = SettingsToggle::ToggleTargetOption;

namespace {

/// A settings menu of 40 x 40 toggles in a row from (100, 100).
class SettingsToggleTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Menu = &MakeElement(Root(), "Menu", {0, 0}, {800, 600}).GetSceneObject();
  }

  /// A toggle authored inactive with its adapter, then brought to life.
  SettingsToggle& MakeToggle(Target target) {
    // The number of toggles so far sets the place: corners fall at x = 100, 160 and 220, leaving
    // gaps of 20 between the 40-wide toggles so that a click hits just one.
    const Engine::Vector2 corner{100 + 60 * static_cast<float>(_toggles.size()), 100};
    Engine::SceneObject& object =
        MakeImage(*Menu, "Toggle" + std::to_string(_toggles.size()), corner, {40, 40}).GetSceneObject();
    // Held inactive until TargetProperty is set, because the adapter shows its setting as soon as
    // it is enabled.
    object.SetActive(false);
    object.AddComponent<Engine::Toggle>();
    SettingsToggle& adapter = object.AddComponent<SettingsToggle>();
    adapter.TargetProperty = target;
    object.SetActive(true);
    _toggles.push_back(corner);
    return adapter;
  }

  // Adds half the size to reach the centre, (120, 120) for toggle 0. The index is not checked, so
  // that toggle must have been made already.
  void ClickToggle(std::size_t index) { Click(_toggles[index] + Engine::Vector2{20, 20}); }

  static bool Shown(const SettingsToggle& adapter) { return adapter.CachedToggle->IsOn(); }

  ApplicationSettings* Settings = nullptr;
  Engine::SceneObject* Menu = nullptr;

 private:
  // Corners in creation order, which makes the position here the index ClickToggle takes.
  std::vector<Engine::Vector2> _toggles;
};

struct SwitchCase {
  Target Option;
  bool (ApplicationSettingsBase::*Get)();
  void (ApplicationSettingsBase::*Set)(bool);
  // Points to a data member, so std::invoke yields the settings object's own callback list and Add
  // registers on it directly.
  Engine::CallbackList<> ApplicationSettingsBase::*OnChange;
};

// Toggles are created in this order, so an entry's index doubles as its click index.
constexpr SwitchCase SwitchCases[] = {
    {Target::ShowFPS, &ApplicationSettingsBase::ShowFps, &ApplicationSettingsBase::SetShowFps,
     &ApplicationSettingsBase::OnShowFpsChange},
    {Target::AnimMenus, &ApplicationSettingsBase::AnimMenus, &ApplicationSettingsBase::SetAnimMenus,
     &ApplicationSettingsBase::OnAnimMenusChange},
    {Target::Postprocessing, &ApplicationSettingsBase::PostProcessing, &ApplicationSettingsBase::SetPostProcessing,
     &ApplicationSettingsBase::OnPostProcessingChange},
};

TEST_F(SettingsToggleTest, ClickingEachToggleSwitchesOnlyItsSettingAndRaisesItsCallbackOnce) {
  int changes[std::size(SwitchCases)] = {};
  for (std::size_t i = 0; i < std::size(SwitchCases); ++i) {
    // Registered before the toggle exists, so a write caused by merely showing the value would be
    // counted too. The index is captured by value because the loop variable changes and ends
    // before the callbacks run.
    std::invoke(SwitchCases[i].OnChange, *Settings).Add([&changes, i] { ++changes[i]; });
    EXPECT_TRUE(Shown(MakeToggle(SwitchCases[i].Option))) << i;  // every switch starts on
  }
  for (int i : {0, 1, 2}) EXPECT_EQ(changes[i], 0) << "showing the value changed setting " << i;

  for (std::size_t i = 0; i < std::size(SwitchCases); ++i) {
    ClickToggle(i);
    EXPECT_FALSE(std::invoke(SwitchCases[i].Get, *Settings)) << i;
    for (std::size_t other = 0; other < std::size(SwitchCases); ++other) {
      // Toggles are switched off from first to last. After i = 1, settings 0 and 1 are off with
      // one callback each, while setting 2 is still on with none.
      EXPECT_EQ(std::invoke(SwitchCases[other].Get, *Settings), other > i) << i << " changed " << other;
      EXPECT_EQ(changes[other], other <= i ? 1 : 0) << i << " raised " << other;
    }
  }
  // A second click on the last toggle turns it back on, showing that the callback is raised in
  // both directions.
  ClickToggle(2);
  EXPECT_TRUE(Settings->PostProcessing());
  EXPECT_EQ(changes[2], 2);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(SettingsToggleTest, ReopeningTheMenuShowsSwitchesChangedElsewhere) {
  SettingsToggle& fps = MakeToggle(Target::ShowFPS);
  SettingsToggle& post = MakeToggle(Target::Postprocessing);
  Menu->SetActive(false);
  Settings->SetShowFps(false);
  EXPECT_TRUE(Shown(fps));
  int changes = 0;
  // Added after the setting was changed, so the count covers the reopening alone. There the widget
  // goes from on to off to match a value already stored, and no callback follows.
  Settings->OnShowFpsChange.Add([&changes] { ++changes; });
  Menu->SetActive(true);
  EXPECT_FALSE(Shown(fps));
  EXPECT_TRUE(Shown(post));
  EXPECT_FALSE(Settings->ShowFps());
  EXPECT_EQ(changes, 0);

  fps.SetValue(true);  // the setter writes without touching the widget
  EXPECT_TRUE(Settings->ShowFps());
  EXPECT_EQ(fps.GetValue(), true);
}

TEST_F(SettingsToggleTest, ATargetOutsideTheOptionsIsRefused) {
  SettingsToggle& adapter = MakeToggle(Target::ShowFPS);
  // Set after a normal start with a valid target, so creation logs nothing and the error counted
  // at the end comes from the click.
  adapter.TargetProperty = static_cast<Target>(-1);
  EXPECT_THROW(adapter.SetValue(false), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(adapter.GetValue(), Engine::ArgumentOutOfRangeError);
  ClickToggle(0);  // the widget's event reaches the failing setter; the click itself goes on
  // Widget and setting now disagree: the click turned the toggle off, but the refused write left
  // the setting on.
  EXPECT_FALSE(Shown(adapter));
  EXPECT_TRUE(Settings->ShowFps());
  EXPECT_EQ(Log.Errors().size(), 1u);
}

TEST_F(SettingsToggleTest, WithoutAToggleCreationIsLoggedAsAnError) {
  Engine::SceneObject& object = Menu->CreateChild("Bare");
  object.SetActive(false);
  SettingsToggle& adapter = object.AddComponent<SettingsToggle>();
  // Start-up happens here, with no Toggle on the object for the adapter to find.
  object.SetActive(true);
  EXPECT_EQ(adapter.CachedToggle, nullptr);
  EXPECT_FALSE(Log.Errors().empty());
}

}  // namespace
