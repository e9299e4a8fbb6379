/*
 * Exercises PersistentDataStorage as an asset in memory, as a JSON file and as a source of change
 * events. The fixture creates one asset and records its events in a journal, so a test can see
 * which changes were announced and that loading and saving announce none. Many tests write a file
 * by hand, load it, then compare values and log. Two rules run through them: a successful load
 * leaves one record for each of the six weapons, and a value of the wrong JSON type rejects the
 * whole file, while an unusable value of the right type costs only itself.
 */
#include "gameplay/persistent_data_storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "framework/save_file.h"
#include "gameplay/exceptions.h"
#include "support/file_bytes.h"
#include "support/runtime_fixture.h"

using Orvane::SaveFile;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TestSupport::ReadFileBytes;
using TestSupport::Utf8Bom;
using TestSupport::WriteFileBytes;
using TheGame::PersistentDataStorage;
using TheGame::WeaponKeys;
using TheGame::WeaponUnlockInfo;

namespace {

// The exact text of a new asset's file, without the byte order mark. Keys 0 to 5 stand for
// Variant1 to Variant6, and just the first is unlocked.
constexpr const char* NewProgressFile =
    R"({"_currentLevel":0,"_coins":0,"_currentWeapon":0,"WeaponUnlocks":[{"Key":0,"Unlocked":true},)"
    R"({"Key":1,"Unlocked":false},{"Key":2,"Unlocked":false},{"Key":3,"Unlocked":false},)"
    R"({"Key":4,"Unlocked":false},{"Key":5,"Unlocked":false}]})";

class PersistentDataStorageTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Progress = &Engine::AssetStore::Create<PersistentDataStorage>("Progress");
    // The handlers append in call order, so the journal shows both which events were raised and
    // their sequence.
    Progress->OnCurrentLevelChange.Add([this] { Journal.push_back("level"); });
    Progress->OnCoinsChange.Add([this] { Journal.push_back("coins"); });
    Progress->OnCurrentWeaponChange.Add([this] { Journal.push_back("weapon"); });
  }

  std::filesystem::path File() const { return DataFolder() / "perstData.txt"; }
  void WriteProgress(const std::string& json) const { WriteFileBytes(File(), std::string(Utf8Bom) + json); }

  PersistentDataStorage* Progress = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(PersistentDataStorageTest, TheOneProgressAssetIsFoundAndCached) {
  EXPECT_EQ(&PersistentDataStorage::Instance(), Progress);
  EXPECT_EQ(Progress->FileFullPath(), Engine::Platform::DataFolder() / "perstData.txt");
}

TEST_F(PersistentDataStorageTest, NoneOrSeveralProgressAssetsThrowTheFixedMessage) {
  // Joins the fixture's asset, so Instance finds two.
  Engine::AssetStore::Create<PersistentDataStorage>("Second");
  try {
    PersistentDataStorage::Instance();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "There cannot be more or less than single PersistentDataStorage asset. Something went wrong...");
  }
}

TEST_F(PersistentDataStorageTest, ANewAssetIsWrittenExactlyAsTheFirstRunFile) {
  ASSERT_TRUE(Progress->SaveToFile(true));

  EXPECT_EQ(ReadFileBytes(File()), std::string(Utf8Bom) + NewProgressFile);
  EXPECT_THAT(Journal, IsEmpty());
}

TEST_F(PersistentDataStorageTest, ResetWeaponUnlocksKeepsTheOtherValues) {
  Progress->SetCoins(40);
  // Replaces the six records with a single one, so the reset has to rebuild the list and not
  // merely lock what is there. Coins must stay at 40.
  Progress->WeaponUnlocks = {{WeaponKeys::Variant4, true}};

  Progress->ResetWeaponUnlocks();

  EXPECT_EQ(Progress->WeaponUnlocks.size(), 6u);
  EXPECT_EQ(Progress->WeaponUnlocks[0], (WeaponUnlockInfo{WeaponKeys::Variant1, true}));
  EXPECT_EQ(Progress->WeaponUnlocks[5], (WeaponUnlockInfo{WeaponKeys::Variant6, false}));
  EXPECT_EQ(Progress->Coins(), 40);
}

TEST_F(PersistentDataStorageTest, SettersRaiseOnlyOnChangeAndNeverSave) {
  // Coins are already 0 and the weapon is already Variant1, so these two calls leave no journal
  // entry; the other three each leave one. Negative levels are accepted as they are.
  Progress->SetCoins(0);
  Progress->SetCoins(25);
  Progress->SetCurrentWeapon(WeaponKeys::Variant1);
  Progress->SetCurrentWeapon(WeaponKeys::Variant3);
  Progress->SetCurrentLevel(-3);

  EXPECT_THAT(Journal, ElementsAre("coins", "weapon", "level"));
  EXPECT_EQ(Progress->Coins(), 25);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant3);
  EXPECT_EQ(Progress->CurrentLevel(), -3);
  EXPECT_FALSE(SaveFile::Exists(File()));
}

TEST_F(PersistentDataStorageTest, LoadingKeepsTheFilesRecordsAndAddsEveryMissingWeaponLocked) {
  // The file's order 0, 1, 5, 2 is kept, and the absent keys 3 and 4 are appended locked. A
  // record's position is therefore not its weapon key: Variant6 sits at index 2 here.
  WriteProgress(R"({"WeaponUnlocks":[{"Key":0,"Unlocked":true},{"Key":1,"Unlocked":true},{"Key":5,"Unlocked":false},)"
                R"({"Key":2,"Unlocked":true}]})");

  ASSERT_TRUE(Progress->LoadFromFile());

  EXPECT_THAT(
      Progress->WeaponUnlocks,
      ElementsAre(WeaponUnlockInfo{WeaponKeys::Variant1, true}, WeaponUnlockInfo{WeaponKeys::Variant2, true},
                  WeaponUnlockInfo{WeaponKeys::Variant6, false}, WeaponUnlockInfo{WeaponKeys::Variant3, true},
                  WeaponUnlockInfo{WeaponKeys::Variant4, false}, WeaponUnlockInfo{WeaponKeys::Variant5, false}));
}

TEST_F(PersistentDataStorageTest, AnEmptyOrRepeatingUnlockListStillHoldsOneRecordPerWeapon) {
  WriteProgress(R"({"_currentWeapon":5,"WeaponUnlocks":[]})");
  ASSERT_TRUE(Progress->LoadFromFile());
  ASSERT_EQ(Progress->WeaponUnlocks.size(), 6u) << "the shop can look every weapon up";
  // Variant1 is locked as well: records added while loading are locked without exception, unlike
  // those of a new asset.
  for (const WeaponUnlockInfo& record : Progress->WeaponUnlocks) EXPECT_FALSE(record.Unlocked);

  // Key 3 appears twice and its first record, unlocked, wins. Key 0 follows, then 1, 2, 4 and 5
  // are appended locked, which gives six records.
  WriteProgress(
      R"({"WeaponUnlocks":[{"Key":3,"Unlocked":true},{"Key":3,"Unlocked":false},{"Key":0,"Unlocked":true}]})");
  ASSERT_TRUE(Progress->LoadFromFile());
  EXPECT_THAT(Progress->WeaponUnlocks,
              ElementsAre(WeaponUnlockInfo{WeaponKeys::Variant4, true}, WeaponUnlockInfo{WeaponKeys::Variant1, true},
                          WeaponUnlockInfo{WeaponKeys::Variant2, false}, WeaponUnlockInfo{WeaponKeys::Variant3, false},
                          WeaponUnlockInfo{WeaponKeys::Variant5, false}, WeaponUnlockInfo{WeaponKeys::Variant6, false}))
      << "a repeated weapon keeps its first record";
}

TEST_F(PersistentDataStorageTest, LoadingKeepsMissingKeysIgnoresUnknownOnesAndRaisesNothing) {
  Progress->SetCoins(70);
  // SetCoins has just recorded an event; clearing it lets the empty journal below speak for the
  // load alone.
  Journal.clear();
  WriteProgress(R"({"_currentLevel":4,"_currentWeapon":2,"_gems":9})");

  ASSERT_TRUE(Progress->LoadFromFile());

  EXPECT_EQ(Progress->Coins(), 70);
  EXPECT_EQ(Progress->CurrentLevel(), 4);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant3);
  EXPECT_EQ(Progress->WeaponUnlocks.size(), 6u);
  EXPECT_THAT(Journal, IsEmpty());
}

TEST_F(PersistentDataStorageTest, AMissingFileChangesNothing) {
  Progress->SetCoins(5);

  // False here means that nothing was loaded, not that something failed, so the log stays empty.
  EXPECT_FALSE(Progress->LoadFromFile());

  EXPECT_EQ(Progress->Coins(), 5);
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(PersistentDataStorageTest, ASavedFileReadsBackIntoAFreshAsset) {
  Progress->SetCurrentLevel(7);
  Progress->SetCoins(-12);
  Progress->SetCurrentWeapon(WeaponKeys::Variant6);
  // Index 3 is Variant4, because a new asset lists its weapons in key order. Dropping the last
  // record then leaves Variant6 out of the file.
  Progress->WeaponUnlocks[3].Unlocked = true;
  Progress->WeaponUnlocks.pop_back();
  ASSERT_TRUE(Progress->SaveToFile(false));

  // A second asset now exists, so Instance would throw; the test works through its own references
  // instead.
  PersistentDataStorage& fresh = Engine::AssetStore::Create<PersistentDataStorage>("Fresh");
  ASSERT_TRUE(fresh.LoadFromFile());

  EXPECT_EQ(fresh.CurrentLevel(), 7);
  EXPECT_EQ(fresh.Coins(), -12);
  EXPECT_EQ(fresh.CurrentWeapon(), WeaponKeys::Variant6);
  std::vector<WeaponUnlockInfo> expected = Progress->WeaponUnlocks;
  expected.push_back({WeaponKeys::Variant6, false});  // the record left out comes back, locked
  EXPECT_EQ(fresh.WeaponUnlocks, expected);
}

TEST_F(PersistentDataStorageTest, AFileWithAWrongValueIsRefusedWholeAndMovedAside) {
  // Each entry has the wrong JSON type somewhere: text or a fraction for a whole number, an object
  // for a list, a number inside the list of records, 0 for a flag.
  const char* wrong[] = {
      R"("_coins":"many")",
      R"("_coins":1.5)",
      R"("_currentLevel":true)",
      R"("WeaponUnlocks":{"Key":0})",
      R"("WeaponUnlocks":[{"Key":0,"Unlocked":true},3])",
      R"("WeaponUnlocks":[{"Key":"Variant1","Unlocked":true}])",
      R"("WeaponUnlocks":[{"Key":1,"Unlocked":0}])",
  };
  for (const char* value : wrong) {
    // Exactly one error is expected per file, so those of the previous round must go first.
    Log.Clear();
    const std::string bytes = std::string(Utf8Bom) + R"({"_currentLevel":3,)" + value + "}";
    WriteFileBytes(File(), bytes);

    EXPECT_FALSE(Progress->LoadFromFile()) << value;

    // The level 3 in front of the wrong value is valid, yet it is not applied: values take effect
    // only once the whole file has been accepted.
    EXPECT_EQ(Progress->CurrentLevel(), 0) << value;
    EXPECT_EQ(Progress->Coins(), 0) << value;
    EXPECT_EQ(Progress->WeaponUnlocks.size(), 6u) << value;
    // The refused bytes are kept under another path, and each round's file takes the place of the
    // one before it.
    EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(File())), bytes) << value;
    EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr(File().string()))) << value;
  }
}

TEST_F(PersistentDataStorageTest, OneUnusableValueLosesOnlyItselfAndTheRestOfTheProgressLoads) {
  struct Case {
    const char* Value;
    const char* Warning;
  };
  // 4294967296 is 2 to the power of 32; cut to 32 bits it would become 0 coins, whereas the test
  // expects the old 40. Weapon 6 is one past the last key, 5. The list cases hold a record with an
  // unknown key and one with no key at all.
  const Case cases[] = {
      {R"("_coins":4294967296)", "_coins"},
      {R"("_currentWeapon":6)", "_currentWeapon"},
      {R"("WeaponUnlocks":[{"Key":99,"Unlocked":true},{"Key":2,"Unlocked":true}])", "no weapon"},
      {R"("WeaponUnlocks":[{"Unlocked":true},{"Key":2,"Unlocked":true}])", "no weapon"},
  };
  for (const Case& test : cases) {
    Log.Clear();
    // The starting values differ from the file's 500 coins and weapon 3, so each check can tell a
    // kept value from a loaded one. They are set again each round because the previous load
    // changed them.
    Progress->SetCoins(40);
    Progress->SetCurrentWeapon(WeaponKeys::Variant2);
    const std::string bytes =
        std::string(Utf8Bom) + R"({"_currentLevel":3,"_coins":500,"_currentWeapon":3,)" + test.Value + "}";
    WriteFileBytes(File(), bytes);

    EXPECT_TRUE(Progress->LoadFromFile()) << test.Value;

    EXPECT_EQ(Progress->CurrentLevel(), 3) << test.Value;
    EXPECT_EQ(Progress->Coins(), test.Warning == std::string("_coins") ? 40 : 500) << test.Value;
    EXPECT_EQ(Progress->CurrentWeapon(),
              test.Warning == std::string("_currentWeapon") ? WeaponKeys::Variant2 : WeaponKeys::Variant4)
        << test.Value;
    // A record that names no weapon is dropped, and the weapons still lacking a record are added,
    // so the count remains six.
    EXPECT_EQ(Progress->WeaponUnlocks.size(), 6u) << test.Value;
    EXPECT_THAT(Log.Errors(), IsEmpty()) << test.Value;
    // One warning per file, naming both the file and what was unusable.
    EXPECT_THAT(Log.Warnings(), ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr(test.Warning)))) << test.Value;
  }
}

TEST_F(PersistentDataStorageTest, AnUnlockRecordWithoutItsFlagIsLockedAndTheRestLoads) {
  // The record for key 2 has no flag. It is read as locked and nothing is logged, in contrast to a
  // record without a key, which causes a warning.
  WriteFileBytes(File(), std::string(Utf8Bom) + R"({"_coins":500,"WeaponUnlocks":[{"Key":0,"Unlocked":true},{"Key":2},)"
                                                R"({"Key":3,"Unlocked":true}]})");

  EXPECT_TRUE(Progress->LoadFromFile());

  EXPECT_EQ(Progress->Coins(), 500);
  ASSERT_EQ(Progress->WeaponUnlocks.size(), 6u);
  EXPECT_EQ(Progress->WeaponUnlocks[1], (WeaponUnlockInfo{WeaponKeys::Variant3, false}));
  EXPECT_EQ(Progress->WeaponUnlocks[2], (WeaponUnlockInfo{WeaponKeys::Variant4, true}));
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(PersistentDataStorageTest, AnEmptyFileFallsBackToTheBackupOfTheLastSave) {
  Progress->SetCoins(100);
  ASSERT_TRUE(Progress->SaveToFile(true));
  Progress->SetCoins(150);
  // The second save moves the 100-coin state into the backup and writes 150. With the main file
  // then emptied, the load can recover 100 but not 150.
  ASSERT_TRUE(Progress->SaveToFile(true));
  WriteFileBytes(File(), "");

  PersistentDataStorage& fresh = Engine::AssetStore::Create<PersistentDataStorage>("Fresh");
  EXPECT_TRUE(fresh.LoadFromFile());

  EXPECT_EQ(fresh.Coins(), 100);
  // The recovered content is also put back into the main file, not just into the asset.
  EXPECT_THAT(ReadFileBytes(File()), HasSubstr(R"("_coins":100)"));
}

TEST_F(PersistentDataStorageTest, AFailedSaveReturnsFalseAndKeepsTheValues) {
  // A plain file stands where a folder would be needed, so the data folder below it cannot be
  // created and the save must fail, whatever rights the user has.
  WriteFileBytes(DataFolder() / "blocked", "");
  Engine::Platform::SetDataFolderOverride(DataFolder() / "blocked" / "data");
  Progress->SetCoins(9);
  Log.Clear();

  EXPECT_FALSE(Progress->SaveToFile(true));

  EXPECT_EQ(Progress->Coins(), 9);
  EXPECT_THAT(Log.Errors(), ::testing::Contains(HasSubstr("could not write " + Progress->FileFullPath().string())));
}

TEST_F(PersistentDataStorageTest, ShippedValuesApplyWholeOrNotAtAll) {
  // The given record stays in front and the five absent weapons are added, as when loading a file.
  Progress->ApplyShippedValues(Engine::Json::parse(R"({"_coins":300,"WeaponUnlocks":[{"Key":3,"Unlocked":true}]})"));
  EXPECT_EQ(Progress->Coins(), 300);
  EXPECT_EQ(Progress->WeaponUnlocks.size(), 6u);
  EXPECT_EQ(Progress->WeaponUnlocks.front(), (WeaponUnlockInfo{WeaponKeys::Variant4, true}));

  // -1 is not a weapon key. Loading a file would skip such a value with a warning; here it throws,
  // and the valid coin value of 1 beside it is not applied either.
  EXPECT_THROW(Progress->ApplyShippedValues(Engine::Json::parse(R"({"_coins":1,"_currentWeapon":-1})")),
               std::runtime_error);
  EXPECT_EQ(Progress->Coins(), 300);
  EXPECT_THAT(Journal, IsEmpty());
}

}  // namespace
