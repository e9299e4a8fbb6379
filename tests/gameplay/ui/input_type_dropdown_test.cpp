/*
 * Checks a dropdown that shows and stores the player's kind of input. Data runs both ways: a
 * picked item is written to the settings, while a change of input type or language in the settings
 * updates the selection or the captions. The fixture keeps two logs, one of input types stored in
 * the settings and one of the dropdown's own value reports, so the tests can tell following a
 * change from making one.
 */
#include "gameplay/ui/input_type_dropdown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "framework/input_type.h"
#include "framework/localization.h"
#include "gameplay/application_settings.h"
#include "settings_dropdown_fixture.h"

using Languages = Orvane::Localization::Languages;
using Orvane::InputType;
using ::testing::ElementsAre;
using TheGame::ApplicationSettings;
using TheGame::UI::InputTypeDropdown;

namespace {

/// A dropdown of three kinds of input captioned from a table in English and German; the stored
/// input types and the dropdown's own reports are noted.
class InputTypeDropdownTest : public SettingsUiTest::SettingsDropdownFixture {
 public:
  void SetUp() override {
    SettingsDropdownFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    // This listener also hears the tests' own calls to SetCurrentInputType, which is why they
    // clear the log before watching the dropdown.
    Settings->OnCurrentInputTypeChange.Add([this](InputType, InputType now) { Stored.push_back(now); });
    Texts = &Engine::AssetStore::Create<Orvane::Localization>("InterfaceTexts");
    for (const auto& [key, english, german] :
         {std::tuple{"input_mouse", "Mouse", "Maus"}, std::tuple{"input_pad", "Controller", "Gamepad"},
          std::tuple{"input_touch", "Touch", "Berührung"}}) {
      Texts->AddEntry({key, Languages::EN, english}, false);
      Texts->AddEntry({key, Languages::DE, german}, false);
    }
  }

  InputTypeDropdown& MakeInputDropdown() {
    Engine::Dropdown& dropdown = MakeDropdown("Input");
    InputTypeDropdown& adapter = dropdown.GetSceneObject().AddComponent<InputTypeDropdown>();
    // The position in this list is the item's index in the dropdown: 0 for the mouse, 1 for the
    // controller, 2 for touch.
    adapter.Choices = {{InputType::MouseAndKeyboard, "input_mouse"},
                       {InputType::Controller, "input_pad"},
                       {InputType::Touchscreen, "input_touch"}};
    adapter.Texts = *Texts;
    // Added before the activation, so a report made while the dropdown first shows its value would
    // be noted too.
    dropdown.OnValueChanged.AddListener([this](int index) { Reported.push_back(index); });
    dropdown.GetSceneObject().SetActive(true);
    return adapter;
  }

  static std::vector<std::string> OptionTexts(const InputTypeDropdown& adapter) {
    std::vector<std::string> texts;
    for (const Engine::DropdownOption& option : adapter.CachedDropdown->Options()) texts.push_back(option.Text);
    return texts;
  }

  ApplicationSettings* Settings = nullptr;
  Orvane::Localization* Texts = nullptr;
  std::vector<InputType> Stored;
  std::vector<int> Reported;
};

TEST_F(InputTypeDropdownTest, TheItemsAreTheChoicesInOrderCaptionedInThePlayersLanguage) {
  // Both settings are in place before the dropdown exists, so its first captions and selection
  // have to come from them.
  Settings->SetLanguage(Languages::DE);
  Settings->SetCurrentInputType(InputType::Controller);
  Stored.clear();
  const InputTypeDropdown& adapter = MakeInputDropdown();
  EXPECT_THAT(OptionTexts(adapter), ElementsAre("Maus", "Gamepad", "Berührung"));
  EXPECT_EQ(adapter.CachedDropdown->Value(), 1);
  EXPECT_EQ(CaptionShown(), "Gamepad");
  EXPECT_TRUE(Stored.empty()) << "showing the input type stores nothing";
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(InputTypeDropdownTest, ALanguageChangeRewritesTheCaptionsAndKeepsTheChoice) {
  Settings->SetCurrentInputType(InputType::Touchscreen);
  Stored.clear();
  InputTypeDropdown& adapter = MakeInputDropdown();
  ASSERT_THAT(OptionTexts(adapter), ElementsAre("Mouse", "Controller", "Touch"));
  // Leaves out anything reported while the dropdown first moved to the stored item.
  Reported.clear();

  Settings->SetLanguage(Languages::DE);
  EXPECT_THAT(OptionTexts(adapter), ElementsAre("Maus", "Gamepad", "Berührung"));
  // The options are replaced by their German captions, but the index stays at 2, so the shown text
  // goes from "Touch" to "Berührung".
  EXPECT_EQ(adapter.CachedDropdown->Value(), 2);
  EXPECT_EQ(CaptionShown(), "Berührung");

  adapter.GetSceneObject().SetActive(false);  // a closed menu follows the language too
  Settings->SetLanguage(Languages::EN);
  EXPECT_EQ(CaptionShown(), "Touch");
  adapter.GetSceneObject().SetActive(true);
  EXPECT_EQ(CaptionShown(), "Touch");
  EXPECT_TRUE(Stored.empty());
  EXPECT_TRUE(Reported.empty()) << "rewriting the captions is no choice of the player's";
}

TEST_F(InputTypeDropdownTest, TheChoiceFollowsAnInputTypeChangedElsewhereWithoutReportingIt) {
  const InputTypeDropdown& adapter = MakeInputDropdown();
  ASSERT_EQ(CaptionShown(), "Mouse");  // the setting starts Undefined: the first item, not stored
  EXPECT_EQ(Settings->CurrentInputType(), InputType::Undefined);

  // Undefined matches no choice and so shows item 0, the same as the mouse. If following a change
  // stored the shown item, this last case would turn Undefined into MouseAndKeyboard.
  const struct {
    InputType Changed;
    int Index;
    const char* Caption;
  } cases[] = {{InputType::Controller, 1, "Controller"},
               {InputType::Touchscreen, 2, "Touch"},
               {InputType::MouseAndKeyboard, 0, "Mouse"},
               {InputType::Undefined, 0, "Mouse"}};
  for (const auto& c : cases) {
    Settings->SetCurrentInputType(c.Changed);  // as a controller picked up does
    EXPECT_EQ(adapter.CachedDropdown->Value(), c.Index) << static_cast<int>(c.Changed);
    EXPECT_EQ(CaptionShown(), c.Caption) << static_cast<int>(c.Changed);
    EXPECT_EQ(Settings->CurrentInputType(), c.Changed) << "following wrote the input type back";
  }
  EXPECT_TRUE(Reported.empty());
}

TEST_F(InputTypeDropdownTest, PickingAnItemStoresItsInputTypeOnce) {
  Settings->SetCurrentInputType(InputType::MouseAndKeyboard);
  Stored.clear();
  InputTypeDropdown& adapter = MakeInputDropdown();
  Choose(1);
  EXPECT_EQ(Settings->CurrentInputType(), InputType::Controller);
  // Picks the item already selected, so it stores nothing: three picks leave two entries in the
  // log.
  Choose(1);
  Choose(2);
  EXPECT_EQ(CaptionShown(), "Touch");
  EXPECT_THAT(Stored, ElementsAre(InputType::Controller, InputType::Touchscreen));

  // The nearest indexes on either side of the valid range 0 to 2. Both are refused before anything
  // is stored, so the touchscreen picked above stays.
  for (int index : {-1, 3}) EXPECT_THROW(adapter.SetValue(index), Engine::ArgumentOutOfRangeError) << index;
  EXPECT_EQ(Settings->CurrentInputType(), InputType::Touchscreen);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(InputTypeDropdownTest, AfterTheAdapterIsDestroyedTheSettingsNoLongerReachTheDropdown) {
  InputTypeDropdown& adapter = MakeInputDropdown();
  Engine::Dropdown& dropdown = *adapter.CachedDropdown;
  // Destroys the adapter alone; the dropdown and its object live on. The adapter has to remove its
  // listeners from the settings, which outlive it and would otherwise call into a destroyed
  // object.
  Engine::Object::DestroyImmediately(&adapter);
  EXPECT_EQ(Settings->OnLanguageChange.Count(), 0u);
  EXPECT_EQ(Settings->OnCurrentInputTypeChange.Count(), 1u);  // the test's own
  Settings->SetLanguage(Languages::DE);
  Settings->SetCurrentInputType(InputType::Touchscreen);
  // A following dropdown would have moved to index 2 with the caption "Berührung".
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_EQ(CaptionShown(), "Mouse");
  // The other direction is cut as well: item 1 stood for the controller, yet the setting keeps the
  // touchscreen.
  Choose(1);
  EXPECT_EQ(Settings->CurrentInputType(), InputType::Touchscreen);
}

}  // namespace
