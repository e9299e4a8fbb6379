// The game's start-up loading over a data folder of damaged files.
//
// The input is a small folder: its first byte says which of the four files exist (bit 0
// perstData.txt, bit 1 perstData.txt.bak, bit 2 settings.txt, bit 3 settings.txt.bak); the rest,
// cut at each 0x1F byte, gives their contents in that order (a file without a piece is empty).
//
// Start-up loading throws nothing, leaves no temporary file, ends with usable values, and a second
// start over the folder it left finds the same values: what the first start held is what the files
// now say.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "framework/save_file.h"
#include "gameplay/on_game_loading.h"
#include "support/fuzz_require.h"
#include "support/fuzz_session.h"
#include "support/progress_values.h"
#include "support/settings_values.h"

using FuzzSupport::InspectedSettings;
using FuzzSupport::Require;
using TheGame::PersistentDataStorage;

namespace {

constexpr char PieceSeparator = '\x1F';

void WriteFolder(std::string_view input) {
  const std::string progress(PersistentDataStorage::FileName);
  const std::string settings(InspectedSettings::FileName);
  const std::array<std::string, 4> names{progress, Orvane::SaveFile::BackupPath(progress).string(), settings,
                                         Orvane::SaveFile::BackupPath(settings).string()};
  const unsigned present = input.empty() ? 0u : static_cast<unsigned char>(input.front());
  if (!input.empty()) input.remove_prefix(1);
  for (std::size_t file = 0; file < names.size(); ++file) {
    const std::size_t end = std::min(input.find(PieceSeparator), input.size());
    if ((present >> file) & 1u) FuzzSupport::FuzzSession::Get().WriteDataFile(names[file], input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
}

/// The two assets as a start of the game finds them, with the shipped values.
struct ShippedAssets {
  ShippedAssets()
      : Settings(Engine::AssetStore::Create<InspectedSettings>("Settings")),
        Progress(Engine::AssetStore::Create<PersistentDataStorage>("Progress")) {
    FuzzSupport::GiveDistinctValues(Settings);
    // The language a first start picks, so that the shipped values and a first start's agree.
    Settings.SetLanguage(TheGame::OnGameLoading::LanguageFor(Engine::Platform::SystemLanguage()));
    FuzzSupport::GiveDistinctValues(Progress);
  }
  ~ShippedAssets() {
    Engine::Object::DestroyImmediately(&Settings);
    Engine::Object::DestroyImmediately(&Progress);
  }
  ShippedAssets(const ShippedAssets&) = delete;
  ShippedAssets& operator=(const ShippedAssets&) = delete;

  /// The settings' values without the installation identifier, which a first start fills in.
  Engine::Json SettingsValues() const {
    Engine::Json values = Settings.StoredValues();
    values.erase("_appID");
    return values;
  }

  InspectedSettings& Settings;
  PersistentDataStorage& Progress;
};

void StartTheGame() {
  try {
    TheGame::OnGameLoading::OnGameLoaded();
  } catch (...) {
    FuzzSupport::PropertyBroken("start-up loading throws nothing");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzSupport::FuzzSession& session = FuzzSupport::FuzzSession::Get();
  session.ClearDataFolder();
  WriteFolder({reinterpret_cast<const char*>(data), size});

  Engine::Json firstSettings;
  FuzzSupport::ProgressValues firstProgress;
  {
    ShippedAssets first;
    StartTheGame();
    Require(!session.AnyDataFileEndsWith(".tmp"), "start-up loading leaves no temporary file");
    FuzzSupport::RequireUsableSettings(first.Settings.StoredValues());
    FuzzSupport::RequireUsableProgress(FuzzSupport::ValuesOf(first.Progress));
    firstSettings = first.SettingsValues();
    firstProgress = FuzzSupport::ValuesOf(first.Progress);
  }
  ShippedAssets second;
  StartTheGame();
  Require(second.SettingsValues() == firstSettings, "a second start finds the settings the first one held");
  Require(FuzzSupport::ValuesOf(second.Progress) == firstProgress,
          "a second start finds the progress the first one held");
  return 0;
}
