/*
 * Checks a dropdown that shows and stores the interface language. The adapter turns its list of
 * languages into dropdown options when it is created, selects the stored language each time it is
 * enabled, and writes the language when the selection moves. The tests drive it through the
 * widget, through SetValue and through the settings, and use a log of language changes to show
 * which of these really changed something.
 */
#include "gameplay/ui/language_dropdown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_plain.h"
#include "framework/ui/text_localizator_rich.h"
#include "gameplay/application_settings.h"
#include "settings_dropdown_fixture.h"
#include "support/file_bytes.h"

using Languages = Orvane::Localization::Languages;
using ::testing::ElementsAre;
using TheGame::ApplicationSettings;
using TheGame::UI::LanguageDropdown;

namespace {

// Each test gets fresh settings with a listener that notes every language change, whoever makes
// it. Tests that set the language themselves clear the log, or count their own entry in it.
class LanguageDropdownTest : public SettingsUiTest::SettingsDropdownFixture {
 public:
  void SetUp() override {
    SettingsDropdownFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Settings->OnLanguageChange.Add([this](Languages, Languages now) { Changes.push_back(now); });
  }

  // Leaving the argument out gives the default languages, while passing {} gives an empty list.
  LanguageDropdown& MakeLanguageDropdown(
      std::vector<LanguageDropdown::LanguageDropdownItem> items = LanguageDropdown::DefaultLanguages()) {
    Engine::Dropdown& dropdown = MakeDropdown("Language");
    LanguageDropdown& adapter = dropdown.GetSceneObject().AddComponent<LanguageDropdown>();
    // Replaced before the activation below, because the options are built from the list once, at
    // creation.
    adapter.LanguagesList = std::move(items);
    dropdown.GetSceneObject().SetActive(true);
    return adapter;
  }

  static std::vector<std::string> OptionTexts(const Engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const Engine::DropdownOption& option : dropdown.Options()) texts.push_back(option.Text);
    return texts;
  }

  ApplicationSettings* Settings = nullptr;
  std::vector<Languages> Changes;
};

TEST_F(LanguageDropdownTest, TheResetHookWritesOneItemPerLanguageAndCreationMakesThemTheOptions) {
  Engine::SceneObject& menu = Engine::AssetStore::CreateTemplate("LanguageMenu");
  // The dropdown is added before the adapter, so the reset hook can find it and cache the
  // reference.
  Engine::Dropdown& templateDropdown = menu.AddComponent<Engine::Dropdown>();
  const LanguageDropdown& authored = menu.AddComponent<LanguageDropdown>();
  EXPECT_EQ(authored.CachedDropdown.Get(), &templateDropdown);
  // The order matters as much as the content: a language's position here is its index in the
  // dropdown.
  const std::vector<Languages> order{Languages::EN, Languages::ZH, Languages::RU, Languages::ES,
                                     Languages::DE, Languages::PT, Languages::FR};
  const std::vector<std::string> names{"EN", "ZH", "RU", "ES", "DE", "PT", "FR"};
  ASSERT_EQ(authored.LanguagesList.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(authored.LanguagesList[i].Language, order[i]) << i;
    EXPECT_EQ(authored.LanguagesList[i].Text, names[i]) << i;
    EXPECT_EQ(authored.LanguagesList[i].Image, nullptr) << i;
  }
  EXPECT_TRUE(templateDropdown.Options().empty());  // a template never gets onCreate

  // PT is at position 5 of the list, which is the value expected of the live copy. The log is
  // cleared so that it would show a write made by the copy.
  Settings->SetLanguage(Languages::PT);
  Changes.clear();
  Engine::SceneObject& live = Engine::Instantiate(menu, &Root().GetTransform(), false);
  const LanguageDropdown& adapter = *live.GetComponent<LanguageDropdown>();
  // The copy's reference must lead to its own dropdown; one still pointing at the template's would
  // leave the visible widget without options.
  EXPECT_EQ(adapter.CachedDropdown.Get(), live.GetComponent<Engine::Dropdown>());
  EXPECT_EQ(OptionTexts(*adapter.CachedDropdown), names);
  EXPECT_EQ(adapter.CachedDropdown->Value(), 5);
  EXPECT_TRUE(Changes.empty());
}

TEST_F(LanguageDropdownTest, ChoosingRuRewritesEveryLocalizedLabelAndChoosingItAgainRaisesNothing) {
  Orvane::Localization& table = Engine::AssetStore::Create<Orvane::Localization>("MenuTexts");
  table.AddEntry({"play", Languages::EN, "Play"}, false);
  table.AddEntry({"play", Languages::RU, "Играть"}, false);
  table.AddEntry({"exit", Languages::EN, "Exit"}, false);
  table.AddEntry({"exit", Languages::RU, "Выход"}, false);
  Engine::SceneObject& richObject = MakeElement(Root(), "PlayLabel", {0, 0}, {100, 30}).GetSceneObject();
  Engine::RichText& richLabel = richObject.AddComponent<Engine::RichText>();
  auto& rich = richObject.AddComponent<Orvane::UI::TextLocalizatorRich>();
  Engine::SceneObject& plainObject = MakeElement(Root(), "ExitLabel", {0, 40}, {100, 30}).GetSceneObject();
  Engine::Text& plainLabel = plainObject.AddComponent<Engine::Text>();
  auto& plain = plainObject.AddComponent<Orvane::UI::TextLocalizatorPlain>();
  rich.LocalizationPack = table;
  rich.SetKey("play");
  plain.LocalizationPack = table;
  plain.SetKey("exit");
  // Gives both labels their starting text by hand, before they follow the language by themselves.
  rich.Translate();
  plain.Translate();
  LanguageDropdown& adapter = MakeLanguageDropdown();
  Frames(1);  // the localizers start following the language
  ASSERT_EQ(richLabel.GetText(), "Play");
  ASSERT_EQ(plainLabel.GetText(), "Exit");

  // Index 2 is RU. One choice has to reach the caption, the settings and both kinds of localized
  // label.
  Choose(2);
  EXPECT_EQ(CaptionShown(), "RU");
  EXPECT_EQ(Settings->Language(), Languages::RU);
  EXPECT_THAT(Changes, ElementsAre(Languages::RU));
  EXPECT_EQ(richLabel.GetText(), "Играть");
  EXPECT_EQ(plainLabel.GetText(), "Выход");

  // Repeats the current choice by both routes, through the widget and through the adapter. Neither
  // may raise another change, or every label would be translated again for nothing.
  Choose(2);
  adapter.SetValue(2);
  EXPECT_THAT(Changes, ElementsAre(Languages::RU));

  Choose(0);
  EXPECT_EQ(richLabel.GetText(), "Play");
  EXPECT_THAT(Changes, ElementsAre(Languages::RU, Languages::EN));
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(LanguageDropdownTest, EnablingShowsTheStoredLanguageWithoutChangingIt) {
  Settings->SetLanguage(Languages::DE);
  Changes.clear();
  LanguageDropdown& adapter = MakeLanguageDropdown();
  EXPECT_EQ(CaptionShown(), "DE");
  // DE is at position 4 of the default list.
  EXPECT_EQ(adapter.GetValue(), 4);

  adapter.GetSceneObject().SetActive(false);
  Settings->SelectNextLanguage();  // changed elsewhere while the menu is closed
  adapter.GetSceneObject().SetActive(true);
  EXPECT_EQ(CaptionShown(), "PT");
  // The single entry comes from SelectNextLanguage; reopening the menu added none.
  EXPECT_THAT(Changes, ElementsAre(Languages::PT));
}

TEST_F(LanguageDropdownTest, TheFirstShownLanguageComesFromTheSettingsFile) {
  // The settings asset exists since SetUp, so the file is read after that, when the language is
  // first needed. The value 2 comes out as RU, the byte order mark in front of the JSON does no
  // harm, and loading raises no change.
  TestSupport::WriteFileBytes(DataFolder() / "settings.txt", std::string(TestSupport::Utf8Bom) + R"({"_language":2})");
  MakeLanguageDropdown();
  EXPECT_EQ(CaptionShown(), "RU");
  EXPECT_TRUE(Changes.empty());
}

// A missing language always selects item 0, but the language is written only if that moves the
// selection. At first the widget is already at 0, so EN stays stored; later it moves from 1 to 0
// and RU is stored.
TEST_F(LanguageDropdownTest, AListWithoutTheStoredLanguageFallsBackToItsFirstItem) {
  LanguageDropdown& adapter =
      MakeLanguageDropdown({{Languages::RU, "Русский", nullptr}, {Languages::FR, "Français", nullptr}});
  EXPECT_EQ(adapter.GetValue(), 0);
  EXPECT_EQ(CaptionShown(), "Русский");
  EXPECT_EQ(Settings->Language(), Languages::EN);  // the widget already showed the first option

  // Moves the widget off item 0, so that the fallback after reopening is a real move.
  Choose(1);
  EXPECT_EQ(Settings->Language(), Languages::FR);
  adapter.GetSceneObject().SetActive(false);
  Settings->SetLanguage(Languages::ZH);
  // Drops the entries for FR and ZH, leaving the log to the reopening.
  Changes.clear();
  adapter.GetSceneObject().SetActive(true);  // the widget moves from "Français" to the first item
  EXPECT_EQ(CaptionShown(), "Русский");
  EXPECT_EQ(Settings->Language(), Languages::RU);
  EXPECT_THAT(Changes, ElementsAre(Languages::RU));
}

TEST_F(LanguageDropdownTest, TheOptionsAreBuiltOnceAndLaterListChangesOnlyMoveTheChoice) {
  LanguageDropdown& adapter = MakeLanguageDropdown();
  // Without EN each remaining language sits one position lower in the list, while the seven
  // options keep their places.
  adapter.LanguagesList.erase(adapter.LanguagesList.begin());
  EXPECT_EQ(adapter.CachedDropdown->Options().size(), 7u);
  EXPECT_EQ(adapter.CachedDropdown->Options().front().Text, "EN");
  Choose(1);  // the shown "ZH" is now the list's RU item
  EXPECT_EQ(CaptionShown(), "ZH");
  EXPECT_EQ(Settings->Language(), Languages::RU);
}

TEST_F(LanguageDropdownTest, AnIndexOutsideTheListIsRefused) {
  LanguageDropdown& adapter = MakeLanguageDropdown();
  // The default list has seven items, so -1 and 7 lie just outside it.
  for (int index : {-1, 7}) EXPECT_THROW(adapter.SetValue(index), Engine::ArgumentOutOfRangeError) << index;
  // The range is checked against the list as it is now: even index 0 is refused once the list is
  // empty, although the dropdown still has its options.
  adapter.LanguagesList.clear();
  EXPECT_THROW(adapter.SetValue(0), Engine::ArgumentOutOfRangeError);
  EXPECT_EQ(adapter.GetValue(), 0);
  EXPECT_EQ(Settings->Language(), Languages::EN);
}

TEST_F(LanguageDropdownTest, AnEmptyListGivesAnEmptyDropdownThatEnablesQuietly) {
  LanguageDropdown& adapter = MakeLanguageDropdown({});
  EXPECT_TRUE(adapter.CachedDropdown->Options().empty());
  adapter.GetSceneObject().SetActive(false);
  adapter.GetSceneObject().SetActive(true);
  EXPECT_TRUE(Log.Errors().empty());
  EXPECT_TRUE(Changes.empty());
}

TEST_F(LanguageDropdownTest, AfterTheAdapterIsDestroyedTheDropdownNoLongerWritesTheLanguage) {
  LanguageDropdown& adapter = MakeLanguageDropdown();
  Engine::Dropdown& dropdown = *adapter.CachedDropdown;
  // The one listener is the adapter's own, and destroying the adapter has to remove it.
  EXPECT_EQ(dropdown.OnValueChanged.ListenerCount(), 1u);
  Engine::Object::DestroyImmediately(&adapter);
  EXPECT_EQ(dropdown.OnValueChanged.ListenerCount(), 0u);
  // The widget still moves to item 3, which stood for ES, but the language stays EN.
  Choose(3);
  EXPECT_EQ(dropdown.Value(), 3);
  EXPECT_EQ(Settings->Language(), Languages::EN);
}

TEST_F(LanguageDropdownTest, WithoutADropdownCreationIsLoggedAsAnError) {
  Engine::SceneObject& object = Root().CreateChild("Bare");
  // Creation waits for the activation, so the missing dropdown is reported there. The failure goes
  // to the log and does not escape as an exception from SetActive.
  object.SetActive(false);
  LanguageDropdown& adapter = object.AddComponent<LanguageDropdown>();
  object.SetActive(true);
  EXPECT_EQ(adapter.CachedDropdown, nullptr);
  EXPECT_FALSE(Log.Errors().empty());
}

}  // namespace
