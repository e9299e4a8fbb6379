/*
 * Runs the game's loading step against a data folder and checks which files it writes and what
 * ends up in the settings and progress assets. Without a settings file the start counts as a first
 * run: a language is chosen from the system, absent files are written, and both are loaded. With a
 * settings file nothing is written and whatever exists is loaded. Tests prepare the locale, the
 * files and the asset values, call OnGameLoaded, then compare bytes and values. The mapping from
 * system language to interface language has its own table test at the end.
 */
#include "gameplay/on_game_loading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "framework/save_file.h"
#include "gameplay/application_settings.h"
#include "gameplay/persistent_data_storage.h"
#include "support/file_bytes.h"
#include "support/runtime_fixture.h"

using Orvane::SaveFile;
using TheGame::ApplicationSettings;
using TheGame::OnGameLoading;
using TheGame::PersistentDataStorage;
using Languages = Orvane::Localization::Languages;
using Engine::SystemLanguage;
using TestSupport::ReadFileBytes;
using TestSupport::Utf8Bom;
using TestSupport::WriteFileBytes;

namespace {

/// Sets the system language the platform reads for the life of the object, then restores the
/// locale variables as they were.
class ScopedSystemLocale {
 public:
  // Saves and clears all four variables before setting one, so that the locale of the machine
  // running the tests cannot influence the result.
  explicit ScopedSystemLocale(const char* locale) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
      const char* value = std::getenv(Names[i]);
      // Copied into a string because the pointer from getenv may become invalid once the
      // environment changes. An unset variable leaves the optional empty, which differs from a
      // variable set to an empty string.
      if (value != nullptr) _saved[i] = value;
      unsetenv(Names[i]);
    }
    setenv("LANGUAGE", locale, 1);
  }
  ~ScopedSystemLocale() {
    for (std::size_t i = 0; i < Names.size(); ++i) {
      // A variable that was not set before is removed again, not set to empty. This also clears
      // the LANGUAGE value from the constructor if there was none earlier.
      if (_saved[i]) {
        setenv(Names[i], _saved[i]->c_str(), 1);
      } else {
        unsetenv(Names[i]);
      }
    }
  }
  // A copy would restore the environment a second time, possibly over values set in between.
  ScopedSystemLocale(const ScopedSystemLocale&) = delete;
  ScopedSystemLocale& operator=(const ScopedSystemLocale&) = delete;

 private:
  static constexpr std::array<const char*, 4> Names{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::array<std::optional<std::string>, 4> _saved;
};

/// A file's identity and content: a rewrite through the save path replaces the file (new inode).
struct FileState {
  ino_t Inode = 0;
  std::string Bytes;
  friend bool operator==(const FileState&, const FileState&) = default;
};

// A file that cannot be examined yields the default state, so two absent files compare equal.
// Tests that use this to show a file was untouched need the file to exist first.
FileState StateOf(const std::filesystem::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return {};
  return {info.st_ino, ReadFileBytes(file)};
}

class OnGameLoadingTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    CreateAssets();
  }

  /// The shipped assets, as a new start of the game finds them.
  void CreateAssets() {
    // The old assets go before new ones are made, because the lookup of the single progress asset
    // throws when it finds two. On the first call both pointers are null and nothing is destroyed.
    // Handlers added to an old asset do not carry over to the new one.
    if (Settings != nullptr) Engine::Object::DestroyImmediately(Settings);
    if (Progress != nullptr) Engine::Object::DestroyImmediately(Progress);
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Progress = &Engine::AssetStore::Create<PersistentDataStorage>("Progress");
  }

  std::filesystem::path SettingsFile() const { return DataFolder() / "settings.txt"; }
  std::filesystem::path ProgressFile() const { return DataFolder() / "perstData.txt"; }

  ApplicationSettings* Settings = nullptr;
  PersistentDataStorage* Progress = nullptr;
};

TEST_F(OnGameLoadingTest, TheFirstRunOnAUkrainianSystemWritesBothFilesInRussianAndLoadsThem) {
  ScopedSystemLocale locale("uk_UA.UTF-8");
  // Set in memory only; the 15 in the written file shows that a first run saves the asset's
  // current values.
  Progress->SetCoins(15);
  int loaded = 0;
  Settings->OnLoaded.Add([&] { ++loaded; });

  OnGameLoading::OnGameLoaded();

  // The file begins with a byte order mark, which is cut off before parsing.
  const Engine::Json settings = Engine::Json::parse(ReadFileBytes(SettingsFile()).substr(Utf8Bom.size()));
  // 2 is the stored number of RU, the language chosen for a Ukrainian system.
  EXPECT_EQ(settings["_language"], 2);
  EXPECT_EQ(settings["_appID"], Engine::Platform::DeviceIdentifier() + ":Linux");
  // Compared as bytes, so key order, spacing and the byte order mark are all part of the
  // expectation.
  EXPECT_EQ(ReadFileBytes(ProgressFile()),
            std::string(Utf8Bom) +
                R"({"_currentLevel":0,"_coins":15,"_currentWeapon":0,"WeaponUnlocks":[{"Key":0,"Unlocked":true},)"
                R"({"Key":1,"Unlocked":false},{"Key":2,"Unlocked":false},{"Key":3,"Unlocked":false},)"
                R"({"Key":4,"Unlocked":false},{"Key":5,"Unlocked":false}]})");
  EXPECT_TRUE(Settings->IsLoaded());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(Settings->Language(), Languages::RU);
  EXPECT_THAT(Log.Lines(), ::testing::IsEmpty());
}

TEST_F(OnGameLoadingTest, TheFirstRunOnAJapaneseSystemChoosesEnglish) {
  ScopedSystemLocale locale("ja_JP.UTF-8");
  Settings->SetLanguage(Languages::DE);  // a shipped value other than English

  OnGameLoading::OnGameLoaded();

  const Engine::Json settings = Engine::Json::parse(ReadFileBytes(SettingsFile()).substr(Utf8Bom.size()));
  // 0 is the stored number of EN. Saving the asset unchanged would have stored DE, so this shows
  // that the first run really chose a language.
  EXPECT_EQ(settings["_language"], 0);
  EXPECT_EQ(Settings->Language(), Languages::EN);
}

TEST_F(OnGameLoadingTest, ALaterRunWritesNothingAndLoadsBothFiles) {
  // German here and Spanish in the saved settings: a later run that chose from the system again
  // would end in DE instead of ES.
  ScopedSystemLocale locale("de_DE.UTF-8");
  OnGameLoading::OnGameLoaded();
  Settings->SetLanguage(Languages::ES);
  ASSERT_TRUE(Settings->SaveToFile(true));
  Progress->SetCoins(80);
  ASSERT_TRUE(Progress->SaveToFile(true));
  // Saving over existing files leaves backups. With these removed, a backup found after the second
  // start would reveal a write.
  std::filesystem::remove(SaveFile::BackupPath(SettingsFile()));
  std::filesystem::remove(SaveFile::BackupPath(ProgressFile()));
  const FileState settingsBefore = StateOf(SettingsFile());
  const FileState progressBefore = StateOf(ProgressFile());

  // Fresh assets forget ES and the 80 coins, so finding both afterwards proves they were read from
  // the files.
  CreateAssets();
  OnGameLoading::OnGameLoaded();

  EXPECT_EQ(StateOf(SettingsFile()), settingsBefore);
  EXPECT_EQ(StateOf(ProgressFile()), progressBefore);
  EXPECT_FALSE(SaveFile::Exists(SaveFile::BackupPath(SettingsFile())));
  EXPECT_FALSE(SaveFile::Exists(SaveFile::BackupPath(ProgressFile())));
  EXPECT_EQ(Settings->Language(), Languages::ES);
  EXPECT_TRUE(Settings->IsLoaded());
  EXPECT_EQ(Progress->Coins(), 80);
}

TEST_F(OnGameLoadingTest, SettingsWithoutProgressWriteNothingAndKeepTheShippedProgress) {
  // The settings file alone decides that this is not a first run, so the absent progress file is
  // not created. The stored 5 is PT.
  WriteFileBytes(SettingsFile(), std::string(Utf8Bom) + R"({"_language":5})");
  const FileState settingsBefore = StateOf(SettingsFile());
  Progress->SetCoins(33);

  OnGameLoading::OnGameLoaded();

  EXPECT_EQ(StateOf(SettingsFile()), settingsBefore);
  EXPECT_FALSE(SaveFile::Exists(ProgressFile()));
  EXPECT_EQ(Progress->Coins(), 33);
  EXPECT_EQ(Settings->Language(), Languages::PT);
}

TEST_F(OnGameLoadingTest, AFirstRunKeepsAndLoadsAProgressFileThatIsAlreadyThere) {
  ScopedSystemLocale locale("fr_FR.UTF-8");
  const std::string progress = std::string(Utf8Bom) + R"({"_currentLevel":6,"_coins":120})";
  // The reverse case: without settings it is a first run, yet the existing progress must not be
  // overwritten with the asset's values.
  WriteFileBytes(ProgressFile(), progress);

  OnGameLoading::OnGameLoaded();

  // Unchanged bytes also show that loading does not write the absent keys back into the file.
  EXPECT_EQ(ReadFileBytes(ProgressFile()), progress);
  EXPECT_EQ(Progress->Coins(), 120);
  EXPECT_EQ(Progress->CurrentLevel(), 6);
  EXPECT_TRUE(SaveFile::Exists(SettingsFile()));
  EXPECT_EQ(Settings->Language(), Languages::FR);
}

TEST_F(OnGameLoadingTest, MissingAssetsThrowTheirUniquenessMessage) {
  // One absent asset is enough to make loading throw. The Progress pointer dangles from here on
  // and must not be used again in this test.
  Engine::Object::DestroyImmediately(Progress);

  EXPECT_THROW(OnGameLoading::OnGameLoaded(), std::runtime_error);
}

TEST(OnGameLoadingLanguageTest, SystemLanguagesMapToTheInterfaceLanguages) {
  // Three languages map to RU, the Chinese variants to ZH, and five map to their own counterpart;
  // the remaining ones, Unknown included, fall back to EN.
  const std::pair<SystemLanguage, Languages> cases[] = {
      {SystemLanguage::Belarusian, Languages::RU},
      {SystemLanguage::Russian, Languages::RU},
      {SystemLanguage::Ukrainian, Languages::RU},
      {SystemLanguage::Chinese, Languages::ZH},
      {SystemLanguage::ChineseSimplified, Languages::ZH},
      {SystemLanguage::ChineseTraditional, Languages::ZH},
      {SystemLanguage::French, Languages::FR},
      {SystemLanguage::German, Languages::DE},
      {SystemLanguage::Portuguese, Languages::PT},
      {SystemLanguage::Spanish, Languages::ES},
      {SystemLanguage::English, Languages::EN},
      {SystemLanguage::Italian, Languages::EN},
      {SystemLanguage::Japanese, Languages::EN},
      {SystemLanguage::Korean, Languages::EN},
      {SystemLanguage::Turkish, Languages::EN},
      {SystemLanguage::Polish, Languages::EN},
      {SystemLanguage::Unknown, Languages::EN},
  };
  for (const auto& [system, expected] : cases) {
    // The number identifies the failing system language, since several rows share an expected
    // value.
    EXPECT_EQ(OnGameLoading::LanguageFor(system), expected) << static_cast<int>(system);
  }
}

}  // namespace
