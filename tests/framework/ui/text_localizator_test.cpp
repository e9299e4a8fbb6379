/*
 * Checks how a text localizer looks up its key in a Localization table and writes the result into
 * a label. Translation is triggered by enabling the component, by a language change in the
 * settings, or by a direct Translate call. Listening for language changes begins only at start, so
 * tests that depend on it run a frame first, while enabling already translates without one. The
 * shared fixture holds the settings, the table and a counter of OnTranslated events, and errors
 * are read from the runtime's log.
 */
#include "framework/ui/text_localizator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_plain.h"
#include "framework/ui/text_localizator_rich.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Languages = Orvane::Localization::Languages;
using Orvane::ApplicationSettingsBase;
using Orvane::Localization;
using Orvane::UI::TextLocalizatorPlain;
using Orvane::UI::TextLocalizatorRich;

namespace {

class TextLocalizatorTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    Table = &Engine::AssetStore::Create<Localization>("MenuTexts");
    Table->AddEntry({"play", Languages::EN, "Play"}, false);
    Table->AddEntry({"play", Languages::RU, "Играть"}, false);
    Table->AddEntry({"exit", Languages::EN, "Exit"}, false);
    Table->AddEntry({"exit", Languages::RU, "Выход"}, false);
    // "credits" has English text only, which is what the fallback test relies on.
    Table->AddEntry({"credits", Languages::EN, "Credits"}, false);
  }

  /// A label with a localizer for `key`; active unless `activate` is false.
  template <class Localizer = TextLocalizatorPlain, class Label = Engine::Text>
  Localizer& MakeLocalizer(const std::string& key, bool activate = true) {
    Engine::SceneObject& object = TestScene().CreateObject("Label_" + key);
    // Table, key and listener must be in place before activation, because enabling translates at
    // once. For the same reason that first translation is already counted in Translations.
    object.SetActive(false);
    object.AddComponent<Label>();
    Localizer& localizer = object.AddComponent<Localizer>();
    localizer.LocalizationPack = Table;
    localizer.SetKey(key);
    localizer.OnTranslated.AddListener([this] { ++Translations; });
    object.SetActive(activate);
    return localizer;
  }

  template <class Localizer>
  static std::string Shown(const Localizer& localizer) {
    return localizer.CachedText()->GetText();
  }

  ApplicationSettingsBase* Settings = nullptr;
  Localization* Table = nullptr;
  int Translations = 0;
};

TEST_F(TextLocalizatorTest, EnablingWritesTheTextInTheSettingsLanguageIntoEitherLabelKind) {
  Settings->SetLanguage(Languages::RU);

  auto& plain = MakeLocalizer<TextLocalizatorPlain, Engine::Text>("play");
  // The upper-case key finds the entry stored as "play", so keys are compared without regard to
  // case.
  auto& rich = MakeLocalizer<TextLocalizatorRich, Engine::RichText>("PLAY");

  EXPECT_EQ(Shown(plain), "Играть");
  EXPECT_EQ(Shown(rich), "Играть");
  // One translation for each label, both from enabling, as no frame has run.
  EXPECT_EQ(Translations, 2);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TextLocalizatorTest, ALabelAssignedBeforeCreationIsKept) {
  Engine::SceneObject& object = TestScene().CreateObject("Label");
  object.SetActive(false);
  Engine::Text& found = object.AddComponent<Engine::Text>();
  Engine::Text& other = TestScene().CreateObject("Other").AddComponent<Engine::Text>();

  // A subclass may hand its label over before creation (content stores it with the scene).
  struct Assigning final : Orvane::UI::TextLocalizator<Engine::Text> {
    void SetText(std::string text) override { CachedText()->SetText(std::move(text)); }
    void Assign(Engine::Text& label) { SetCachedText(&label); }
  };
  Assigning& localizer = object.AddComponent<Assigning>();
  // The label is handed over while the object is still inactive. The localizer must then keep it
  // instead of taking the Text on its own object, so "Exit" lands in the other label and the own
  // one stays empty.
  localizer.Assign(other);
  localizer.LocalizationPack = Table;
  localizer.SetKey("exit");
  object.SetActive(true);

  EXPECT_EQ(other.GetText(), "Exit");
  EXPECT_EQ(found.GetText(), "");
}

TEST_F(TextLocalizatorTest, AMissingTextFallsBackToEnglishAndLogsOnce) {
  auto& localizer = MakeLocalizer("credits");

  // The table has no German text for "credits", so the lookup logs one error and then uses the
  // English entry.
  localizer.Translate(Languages::DE);

  EXPECT_EQ(Shown(localizer), "Credits");
  ASSERT_THAT(Log.Errors(), SizeIs(1));
  EXPECT_THAT(Log.Errors()[0], HasSubstr("key[credits] lang [DE] not found in [MenuTexts]"));
}

TEST_F(TextLocalizatorTest, ATextOfOnlyUnicodeWhiteSpaceFallsBackToEnglish) {
  auto& localizer = MakeLocalizer("play");
  // These are the ideographic space, the no-break space followed by a plain one, and the em space
  // followed by a newline. A check for ASCII blanks alone would show them as real text.
  for (const char* blank : {"\u3000", "\u3000\u3000", "\u00A0 ", "\u2003\n"}) {
    SCOPED_TRACE(blank);
    Table->AddEntry({"play", Languages::ZH, blank}, true);

    localizer.Translate(Languages::ZH);

    EXPECT_EQ(Shown(localizer), "Play");
  }
  // One visible character makes the text count as present, and it is written as it is, with the
  // leading wide space kept. Blank entries are replaced by English without an error, unlike
  // missing ones.
  Table->AddEntry({"play", Languages::ZH, "\u3000开始"}, true);
  localizer.Translate(Languages::ZH);
  EXPECT_EQ(Shown(localizer), "\u3000开始");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TextLocalizatorTest, AKeyMissingInEveryLanguageClearsTheLabelLogsTwiceAndStillReports) {
  auto& localizer = MakeLocalizer("play");
  localizer.SetKey("options");
  // Enabling has already raised one event, so the counter is cleared to count only the call below.
  Translations = 0;

  localizer.Translate(Languages::FR);

  EXPECT_EQ(Shown(localizer), "");
  // One error comes from the French lookup and one from the English fallback.
  EXPECT_THAT(Log.Errors(), SizeIs(2));
  EXPECT_EQ(Translations, 1);
}

TEST_F(TextLocalizatorTest, ABlankKeyOrNoTableTranslatesNothing) {
  struct Case {
    const char* Name;
    std::string Key;
    bool WithTable;
  };
  const Case cases[] = {{"three spaces", "   ", true},
                        {"empty", "", true},
                        {"tab and newline", "\t\n", true},
                        {"no table", "play", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The label starts out as "Exit". Since "play" has Russian text, the last case would change
    // the label if the missing table were not checked before writing.
    auto& localizer = MakeLocalizer("exit");
    Translations = 0;
    localizer.SetKey(c.Key);
    if (!c.WithTable) localizer.LocalizationPack = nullptr;

    localizer.Translate(Languages::RU);

    EXPECT_EQ(Shown(localizer), "Exit");
    EXPECT_EQ(Translations, 0);
  }
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TextLocalizatorTest, ALanguageChangeRewritesEveryStartedLabelAlsoWhileDisabled) {
  auto& play = MakeLocalizer("play");
  auto& exit = MakeLocalizer("exit");
  // Both localizers subscribe during this frame. Disabling one afterwards does not end its
  // subscription, so it is rewritten as well.
  Frames(1);
  exit.SetEnabled(false);

  Settings->SetLanguage(Languages::RU);

  EXPECT_EQ(Shown(play), "Играть");
  EXPECT_EQ(Shown(exit), "Выход");
}

TEST_F(TextLocalizatorTest, WithoutAutoTranslateOnLanguageChangeTheLabelKeepsItsText) {
  auto& localizer = MakeLocalizer("play");
  // Switching this off after activation still leaves the English text from enabling, which must
  // then survive the change to Russian.
  localizer.AutoTranslateOnLanguageChange = false;
  Frames(1);

  Settings->SetLanguage(Languages::RU);

  EXPECT_EQ(Shown(localizer), "Play");
}

TEST_F(TextLocalizatorTest, WithoutAutoTranslateOnEnableNothingIsWrittenUntilAsked) {
  Engine::SceneObject& object = TestScene().CreateObject("Label");
  object.SetActive(false);
  Engine::Text& label = object.AddComponent<Engine::Text>();
  label.SetText("authored");
  auto& localizer = object.AddComponent<TextLocalizatorPlain>();
  localizer.LocalizationPack = Table;
  localizer.SetKey("play");
  localizer.AutoTranslateOnEnable = false;
  object.SetActive(true);
  EXPECT_EQ(label.GetText(), "authored");

  localizer.Translate();

  EXPECT_EQ(label.GetText(), "Play");
}

TEST_F(TextLocalizatorTest, OnlyStartedLocalizersListenAndDestructionStopsListening) {
  // This localizer is never activated, so it never starts and must not appear in the listener
  // count.
  MakeLocalizer("play", false);
  auto& started = MakeLocalizer("exit");
  EXPECT_EQ(Settings->OnLanguageChange.Count(), 0u) << "listening begins at start";
  Frames(1);
  EXPECT_EQ(Settings->OnLanguageChange.Count(), 1u);

  Engine::Object::Destroy(&started);
  Frames(1);

  EXPECT_EQ(Settings->OnLanguageChange.Count(), 0u);
  // Raising the event after the destruction shows that no call reaches the destroyed localizer.
  Settings->SetLanguage(Languages::RU);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TextLocalizatorTest, InstantiatedCopiesListenEachForItself) {
  Engine::SceneObject& templateRoot = Engine::AssetStore::CreateTemplate("Tooltip");
  templateRoot.AddComponent<Engine::RichText>();
  auto& templateLocalizer = templateRoot.AddComponent<TextLocalizatorRich>();
  templateLocalizer.LocalizationPack = Table;
  templateLocalizer.SetKey("play");
  Engine::SceneObject& first = Engine::Instantiate(templateRoot);
  Engine::SceneObject& second = Engine::Instantiate(templateRoot);
  Frames(1);
  // The source has already started and is listening. The copy must still subscribe for itself at
  // its own start, which brings the count to three: first, second and this one. The template never
  // starts and adds none.
  Engine::SceneObject& copyOfStarted = Engine::Instantiate(first);
  Frames(1);
  ASSERT_EQ(Settings->OnLanguageChange.Count(), 3u);

  Engine::Object::Destroy(&second);
  Frames(1);
  Settings->SetLanguage(Languages::RU);

  EXPECT_EQ(Settings->OnLanguageChange.Count(), 2u);
  EXPECT_EQ(first.GetComponent<Engine::RichText>()->GetText(), "Играть");
  EXPECT_EQ(copyOfStarted.GetComponent<Engine::RichText>()->GetText(), "Играть");
  EXPECT_EQ(templateRoot.GetComponent<Engine::RichText>()->GetText(), "");
}

TEST_F(TextLocalizatorTest, AssignRandomKeyPicksEveryKeyOfTheTableAndLeavesTheLabel) {
  Table->Clear();
  for (const char* key : {"a", "b", "c"}) Table->AddEntry({key, Languages::EN, key}, false);
  auto& localizer = MakeLocalizer("a");
  // A fixed seed makes the draws repeatable. With three equally likely keys, the chance that 60
  // draws miss one of them is below one in a billion.
  Engine::Random::Seed(7);

  std::set<std::string> picked;
  for (int i = 0; i < 60; ++i) {
    localizer.AssignRandomKey();
    picked.insert(localizer.Key());
  }

  EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
  // Assigning a key does not translate, so the label still shows the text written on enabling.
  EXPECT_EQ(Shown(localizer), "a");
}

TEST_F(TextLocalizatorTest, AssignRandomKeyKeepsTheKeyWithoutATableOrKeys) {
  auto& localizer = MakeLocalizer("play");
  localizer.LocalizationPack = nullptr;
  localizer.AssignRandomKey();
  EXPECT_EQ(localizer.Key(), "play");

  // A table without entries leaves nothing to pick from and is treated like no table at all.
  localizer.LocalizationPack = &Engine::AssetStore::Create<Localization>("Empty");
  localizer.AssignRandomKey();
  EXPECT_EQ(localizer.Key(), "play");
}

}  // namespace
