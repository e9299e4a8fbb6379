/*
 * Checks a table of texts stored by key and language: adding, looking up, completing, removing and
 * reading from JSON. Most operations lower-case the key they are given, while ReadContent normally
 * stores keys as written, and several tests depend on that difference. Entries keep their
 * insertion order, so tests compare whole lists through All(). Reading replaces the table as a
 * whole or, on an error, leaves it untouched; with the coverage option it also demands each key
 * once in each language.
 */
#include "framework/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "framework/content_reader.h"
#include "support/runtime_fixture.h"

using Orvane::Localization;
using Languages = Orvane::Localization::Languages;
using Entry = Orvane::Localization::LocalizationEntry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LocalizationTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Table = &Engine::AssetStore::Create<Localization>("MenuTexts");
  }

  /// The table [("play", EN), ("play", RU), ("exit", RU)].
  void FillSample() {
    Table->AddEntry({"play", Languages::EN, "Play"}, false);
    Table->AddEntry({"play", Languages::RU, "Igrat"}, false);
    Table->AddEntry({"exit", Languages::RU, "Vyhod"}, false);
  }

  // An empty key and no language mean no filter, so this returns the complete table in its stored
  // order.
  std::vector<Entry> All() const { return Table->GetEntries("", std::nullopt); }

  Localization* Table = nullptr;
};

TEST_F(LocalizationTest, AddEntryLowersTheKeyAndGetValueFindsItByAnyCase) {
  // Only the key is lowered; the text keeps its capital letter.
  EXPECT_TRUE(Table->AddEntry({"Play", Languages::EN, "Play"}, false));

  EXPECT_THAT(All(), ElementsAre(Entry{"play", Languages::EN, "Play"}));
  EXPECT_EQ(Table->GetValue("PLAY", Languages::EN, true), "Play");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(LocalizationTest, AddEntryForAnExistingPairRewritesInPlaceOnlyWhenAsked) {
  FillSample();

  // "PLAY" is lowered before it is compared, so it meets the existing "play" in RU. Without
  // permission to rewrite, the call reports false and changes nothing.
  EXPECT_FALSE(Table->AddEntry({"PLAY", Languages::RU, "new"}, false));
  EXPECT_EQ(Table->GetValue("play", Languages::RU, false), "Igrat");

  // The rewritten entry stays at index 1 instead of moving to the end.
  EXPECT_TRUE(Table->AddEntry({"PLAY", Languages::RU, "new"}, true));
  EXPECT_THAT(All(), ElementsAre(Entry{"play", Languages::EN, "Play"}, Entry{"play", Languages::RU, "new"},
                                 Entry{"exit", Languages::RU, "Vyhod"}));
}

TEST_F(LocalizationTest, AddEntryRefusesAnEmptyKey) {
  // The permission to rewrite does not help an empty key.
  EXPECT_FALSE(Table->AddEntry({"", Languages::EN, "x"}, true));
  EXPECT_THAT(All(), IsEmpty());
}

TEST_F(LocalizationTest, AMissingTextIsEmptyAndLogsOnlyWhenAsked) {
  FillSample();

  EXPECT_EQ(Table->GetValue("exit", Languages::EN, false), "");
  EXPECT_THAT(Log.Errors(), IsEmpty());

  // The message shows the lowered key, not "Exit" as passed, and ends with the name of the asset.
  EXPECT_EQ(Table->GetValue("Exit", Languages::DE, true), "");
  EXPECT_THAT(Log.Errors(), ElementsAre("Localization failure: key[exit] lang [DE] not found in [MenuTexts];"));
}

TEST_F(LocalizationTest, AKeyStoredWithCapitalsIsNeverFoundByTheKeyOperations) {
  // ReadContent is used because AddEntry would lower the key. The later calls look for "title",
  // which does not equal the stored "Title", while GetKeys lists stored keys without comparing
  // them.
  Table->ReadContent(Engine::Json::parse(R"({"entries":[{"key":"Title","language":"EN","value":"Tower"}]})"));

  EXPECT_EQ(Table->GetValue("Title", Languages::EN, false), "");
  EXPECT_FALSE(Table->RemoveEntry("Title", Languages::EN));
  EXPECT_THAT(Table->GetEntries("Title", std::nullopt), IsEmpty());
  EXPECT_THAT(Table->GetKeys(), ElementsAre("Title"));
}

TEST_F(LocalizationTest, LowerCasingTouchesOnlyAsciiLetters) {
  // The first two bytes are one UTF-8 letter and must pass through unchanged; only GRA becomes
  // gra. The escape ends before G because G is no hexadecimal digit.
  Table->AddEntry({"\xD0\x98GRA-1", Languages::RU, "x"}, false);  // Cyrillic capital I, then ASCII

  EXPECT_THAT(Table->GetKeys(), ElementsAre("\xD0\x98gra-1"));
}

TEST_F(LocalizationTest, KeysAreDistinctInOrderOfFirstAppearanceAndFilteredByTheirFirstEntry) {
  FillSample();

  EXPECT_THAT(Table->GetKeys(), ElementsAre("play", "exit"));
  // "play" has a Russian text too, but its first entry is English, so the Russian filter leaves it
  // out.
  EXPECT_THAT(Table->GetKeys(Languages::RU), ElementsAre("exit"));
  EXPECT_THAT(Table->GetKeys(Languages::EN), ElementsAre("play"));
  EXPECT_THAT(Table->GetKeys(Languages::FR), IsEmpty());
}

TEST_F(LocalizationTest, GetEntriesFiltersByLoweredKeyAndLanguage) {
  FillSample();

  EXPECT_THAT(Table->GetEntries("play", Languages::RU), ElementsAre(Entry{"play", Languages::RU, "Igrat"}));
  EXPECT_THAT(Table->GetEntries("PLAY", std::nullopt),
              ElementsAre(Entry{"play", Languages::EN, "Play"}, Entry{"play", Languages::RU, "Igrat"}));
  // An empty key matches every key here, so the language alone filters.
  EXPECT_THAT(Table->GetEntries("", Languages::RU),
              ElementsAre(Entry{"play", Languages::RU, "Igrat"}, Entry{"exit", Languages::RU, "Vyhod"}));
  EXPECT_EQ(All().size(), 3u);
}

TEST_F(LocalizationTest, RestoreMissingEntriesForOneLanguageAppendsEmptyTextsInKeyOrder) {
  FillSample();

  // Both keys lack French, so two entries are appended behind the three of the sample, at index 3
  // for "play" and 4 for "exit".
  Table->RestoreMissingEntries(Languages::FR);

  EXPECT_THAT(Table->GetEntries("", Languages::FR),
              ElementsAre(Entry{"play", Languages::FR, ""}, Entry{"exit", Languages::FR, ""}));
  EXPECT_EQ(All().size(), 5u);
  EXPECT_EQ(All()[3], (Entry{"play", Languages::FR, ""}));
}

TEST_F(LocalizationTest, RestoreMissingEntriesForEveryLanguageCompletesTheTable) {
  FillSample();
  // AddKey already gives "menu" one entry per language, so restoring has to complete only the
  // other two keys and must not duplicate these.
  Table->AddKey("menu");

  Table->RestoreMissingEntries();

  for (const char* key : {"play", "exit", "menu"}) {
    for (const Languages language : Engine::EnumValues<Languages>::Values) {
      // A size of exactly 1 rules out both a gap and a duplicate; three keys in seven languages
      // make 21 entries.
      EXPECT_EQ(Table->GetEntries(key, language).size(), 1u) << key << " " << Localization::LanguageName(language);
    }
  }
  // The entries AddKey made keep their missing value; only the restored ones hold the empty text.
  EXPECT_EQ(Table->GetEntries("menu", Languages::DE).front().Value, std::nullopt);
  EXPECT_EQ(Table->GetEntries("exit", Languages::EN).front().Value, std::optional<std::string>(""));
  EXPECT_EQ(Table->GetEntries("", Languages::EN).front().Key, "play");
}

TEST_F(LocalizationTest, AddKeyAppendsEntriesWithoutValueForTheMissingLanguagesInValueOrder) {
  FillSample();

  // The key is lowered to "exit", which already has its Russian entry. That language is skipped
  // and the other six are appended.
  Table->AddKey("Exit");

  const std::vector<Entry> all = All();
  // The sample takes up the first three positions, so everything from index 3 on was added by
  // AddKey.
  const std::vector<Entry> added(all.begin() + 3, all.end());
  EXPECT_THAT(added,
              ElementsAre(Entry{"exit", Languages::EN, std::nullopt}, Entry{"exit", Languages::ZH, std::nullopt},
                          Entry{"exit", Languages::ES, std::nullopt}, Entry{"exit", Languages::DE, std::nullopt},
                          Entry{"exit", Languages::PT, std::nullopt}, Entry{"exit", Languages::FR, std::nullopt}));
  // An entry without a value counts as found and reads as the empty text.
  EXPECT_EQ(Table->GetValue("exit", Languages::ZH, true), "");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(LocalizationTest, AddKeyOfACompleteOrEmptyKeyAddsNothing) {
  // The first call adds one entry for each of the seven languages. The second finds the same key
  // complete after lowering, and the empty key is refused.
  Table->AddKey("play");
  Table->AddKey("PLAY");
  Table->AddKey("");

  EXPECT_EQ(All().size(), 7u);
}

TEST_F(LocalizationTest, RemoveEntryTakesTheFirstMatchOnly) {
  FillSample();
  // Reading replaces the sample and is used to get two entries for the same key and language,
  // since AddEntry refuses such a pair or rewrites the existing one.
  Table->ReadContent(Engine::Json::parse(R"({"entries":[{"key":"a","language":"EN","value":"1"},
      {"key":"a","language":"EN","value":"2"}]})"));

  EXPECT_TRUE(Table->RemoveEntry("A", Languages::EN));
  EXPECT_THAT(All(), ElementsAre(Entry{"a", Languages::EN, "2"}));
  // The second call takes the remaining duplicate, so the third finds nothing and returns false.
  EXPECT_TRUE(Table->RemoveEntry("a", Languages::EN));
  EXPECT_FALSE(Table->RemoveEntry("a", Languages::EN));
  EXPECT_FALSE(Table->RemoveEntry("", Languages::EN));
}

TEST_F(LocalizationTest, RemoveKeyRemovesEveryEntryOfTheKey) {
  FillSample();

  Table->RemoveKey("PLAY");
  // Unlike in GetEntries, an empty key does not stand for all keys here; otherwise "exit" would be
  // gone as well.
  Table->RemoveKey("");

  EXPECT_THAT(All(), ElementsAre(Entry{"exit", Languages::RU, "Vyhod"}));
  Table->Clear();
  EXPECT_THAT(All(), IsEmpty());
}

TEST_F(LocalizationTest, LanguageNamesFollowTheValues) {
  std::vector<std::string> names;
  for (const Languages language : Engine::EnumValues<Languages>::Values) {
    names.push_back(Localization::LanguageName(language));
    // Name and value must convert both ways, because the JSON stores languages by name.
    EXPECT_EQ(Localization::LanguageFromName(names.back()), language);
  }
  EXPECT_THAT(names, ElementsAre("EN", "ZH", "RU", "ES", "DE", "PT", "FR"));
  EXPECT_EQ(static_cast<int>(Languages::FR), 6);
  // A value outside the enumeration is printed as its number instead of failing. The reverse
  // lookup is case-sensitive, so "en" finds nothing.
  EXPECT_EQ(Localization::LanguageName(static_cast<Languages>(9)), "9");
  EXPECT_EQ(Localization::LanguageFromName("en"), std::nullopt);
}

TEST_F(LocalizationTest, ReadContentTakesEntriesAsWrittenWithOptionalValues) {
  // A missing value field and an explicit null both read as no value, which is distinct from an
  // empty text.
  Table->ReadContent(Engine::Json::parse(R"({"entries":[
      {"key":"play","language":"EN","value":"Play"},
      {"key":"exit","language":"ZH"},
      {"key":"menu","language":"FR","value":null}]})"));

  EXPECT_THAT(All(), ElementsAre(Entry{"play", Languages::EN, "Play"}, Entry{"exit", Languages::ZH, std::nullopt},
                                 Entry{"menu", Languages::FR, std::nullopt}));
}

TEST_F(LocalizationTest, MalformedContentThrowsNamingTheTableAndKeepsTheEntries) {
  FillSample();
  // The texts are all valid JSON, so it is ReadContent that rejects them. The last one has a good
  // entry before the bad one and shows that nothing is taken over until the whole list has been
  // read.
  const char* malformed[] = {
      R"([])",
      R"({"entries":{}})",
      R"({"entries":[{"key":"a","language":"XX","value":"1"}]})",
      R"({"entries":[{"language":"EN","value":"1"}]})",
      R"({"entries":[{"key":"a","language":"EN","value":5}]})",
      R"({"entries":[{"key":"a","language":"EN"}, 3]})",
  };
  for (const char* text : malformed) {
    try {
      Table->ReadContent(Engine::Json::parse(text));
      // Reaching this line means that no exception was thrown, which would otherwise pass
      // unnoticed.
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), ::testing::StartsWith("Localization table MenuTexts: ")) << text;
    }
    EXPECT_EQ(All().size(), 3u) << text;
  }
}

/// A table of the key "play" in every language, with `extra` entries after it.
std::string FullTable(const std::string& extra = "") {
  // The seven entries take the indexes 0 to 6, so the first extra entry is entries[7] in error
  // messages. The extra text has to bring its own leading comma.
  std::string entries;
  for (const char* language : {"EN", "ZH", "RU", "ES", "DE", "PT", "FR"})
    entries +=
        std::string(entries.empty() ? "" : ",") + R"({"key":"play","language":")" + language + R"(","value":"P"})";
  return R"({"entries":[)" + entries + extra + "]}";
}

TEST_F(LocalizationTest, AShownTableNeedsEveryKeyOnceInEveryLanguageInLowerCase) {
  using Coverage = Localization::Coverage;
  // The complete table is read first as the content that each refused table below must leave in
  // place.
  Table->ReadContent(Engine::Json::parse(FullTable()), "texts.json", Coverage::EveryKeyInEveryLanguage);
  ASSERT_EQ(All().size(), 7u);
  // Each message gives the exact place of the problem. A second "play" in DE, for example, is
  // entry 7 and repeats entry 4, because DE is the fifth language in the list.
  const struct {
    std::string Text;
    std::string Message;
  } refused[] = {
      {R"({"entries":[]})", "entries must hold at least 1 entry, not 0"},
      {R"({"entries":[{"key":"play","language":"EN","value":"Play"}]})",
       R"(entries have no ZH text for the key "play")"},
      {FullTable(R"(,{"key":"exit","language":"EN","value":"Exit"})"), R"(entries have no ZH text for the key "exit")"},
      {FullTable(R"(,{"key":"play","language":"DE","value":"Los"})"),
       R"(entries[7] repeats the key "play" in DE of entries[4])"},
      {FullTable(R"(,{"key":"Exit","language":"EN","value":"Exit"})"),
       R"(entries[7].key must be in lower case (lookups lower-case keys): "Exit")"},
      {FullTable(R"(,{"key":"exit","language":"XX","value":"Exit"})"),
       R"(entries[7].language is not one of EN, ZH, RU, ES, DE, PT, FR: "XX")"},
      {FullTable(R"(,{"key":"exit","language":"EN","value":5})"), "entries[7].value must be a text or null, not 5"},
      {FullTable(R"(,{"language":"EN","value":"Exit"})"), R"(entries[7] has no field "key")"},
      {R"([])", "the file must be an object of fields, not []"},
  };
  for (const auto& table : refused) {
    try {
      Table->ReadContent(Engine::Json::parse(table.Text), "texts.json", Coverage::EveryKeyInEveryLanguage);
      ADD_FAILURE() << "accepted " << table.Text;
    } catch (const Orvane::ContentError& error) {
      // When a file name is passed, it opens the message in place of the table's name.
      EXPECT_EQ(error.what(), "texts.json: " + table.Message);
    }
    EXPECT_EQ(All().size(), 7u) << "a refused table keeps the entries: " << table.Text;
  }
}

}  // namespace
