// Every screen of the game scene builds, and every text on it exists in every language.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/data_assets.h"
#include "content/game_registration.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/enum_values.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_rich.h"
#include "framework/ui/tooltip_trigger.h"
#include "support/game/game_scene_fixture.h"

namespace {

class ScreensTest : public TestSupport::GameSceneFixture {
 public:
  // Goes through the canvases, hidden ones included, and returns the first whose object has the
  // name, or null if there is none. A screen without a canvas on its own object is not found.
  static Engine::SceneObject* Screen(const std::string& name) {
    for (Engine::Canvas* canvas : Engine::FindObjectsOfTypeInScenes<Engine::Canvas>(true)) {
      if (canvas->GetSceneObject().Name() == name) return &canvas->GetSceneObject();
    }
    return nullptr;
  }
};

TEST_F(ScreensTest, EveryScreenIsThereWithItsButtonsAndOnlyThePlayScreensShowAtTheStart) {
  // The button counts are exact, so adding or removing a button on a screen means changing its row
  // here.
  const struct {
    const char* Name;
    bool ShownAtStart;
    std::size_t Buttons;
  } screens[] = {{"Touch Controls", true, 0}, {"HUD", true, 1},
                 {"Start Screen", true, 1},   {"Victory Screen", false, 1},
                 {"Defeat Screen", false, 2}, {"Pause Screen", false, 4}};
  for (const auto& expected : screens) {
    Engine::SceneObject* screen = Screen(expected.Name);
    ASSERT_NE(screen, nullptr) << expected.Name;
    EXPECT_EQ(screen->ActiveInHierarchy(), expected.ShownAtStart) << expected.Name;
    // Passing true counts buttons on inactive objects. Without it the hidden Victory, Defeat and
    // Pause screens would report none.
    EXPECT_EQ(screen->GetComponentsInChildren<Engine::Button>(true).size(), expected.Buttons) << expected.Name;
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ScreensTest, EveryLocalizedLabelHasItsTextInEveryLanguage) {
  const auto& texts = *Engine::AssetStore::Find<Orvane::Localization>(Content::InterfaceTextsName);
  const auto localizers = Engine::FindObjectsOfTypeInScenes<Orvane::UI::TextLocalizatorRich>(true);
  // Without a minimum, a search that found nothing would let the loops below pass without checking
  // a single text.
  ASSERT_GT(localizers.size(), 10u);
  std::vector<std::string> keys;
  for (const Orvane::UI::TextLocalizatorRich* localizer : localizers) {
    // A tooltip panel's localizer takes its key from the control it explains.
    if (!localizer->Key().empty()) keys.push_back(localizer->Key());
  }
  for (const Orvane::UI::TooltipTrigger* trigger :
       Engine::FindObjectsOfTypeInScenes<Orvane::UI::TooltipTrigger>(true)) {
    // A trigger's key is added even when empty, unlike a localizer's, so a tooltip without a key
    // is looked up rather than passed over.
    keys.push_back(trigger->LocalizationKey());
  }
  for (const std::string& key : keys) {
    // The languages come from the enum itself, so a new one is covered without a change here.
    for (const Orvane::Localization::Languages language : Engine::EnumValues<Orvane::Localization::Languages>::Values) {
      // EXPECT rather than ASSERT lets one run list every missing pair of key and language.
      EXPECT_FALSE(texts.GetValue(key, language, false).empty())
          << key << " in language " << static_cast<int>(language);
    }
  }
}

}  // namespace
