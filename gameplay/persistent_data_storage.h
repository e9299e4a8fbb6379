#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/json.h"
#include "engine/core/ref.h"
#include "engine/events/callback_list.h"
#include "framework/i_save_load_file.h"
#include "framework/stored_values.h"
#include "gameplay/weapon_keys.h"
#include "gameplay/weapon_unlock_info.h"

namespace TheGame {

/// What the player has achieved: level, coins, chosen weapon and unlocked weapons. One asset for the
/// whole run that mirrors "perstData.txt" in the data folder. Nothing reads the file on access: the
/// values are the asset's own until the start-up loader reads it, and every change the game makes
/// is saved at once by the code that made it.
class PersistentDataStorage : public Engine::DataAsset, public Orvane::ISaveLoadFile {
 public:
  static constexpr std::string_view FileName = "perstData.txt";

  /// A new asset holds level 0, no coins, `Variant1` and the six unlock records of
  /// `ResetWeaponUnlocks`, as an asset fresh from the editor does.
  explicit PersistentDataStorage(std::string name = "PersistentDataStorage");

  /// The single progress asset of the run, found once and cached. Throws std::runtime_error unless
  /// exactly one exists.
  static PersistentDataStorage& Instance();

  std::filesystem::path FileFullPath() const override;

  /// The 0-based index into the game data's level list. Setters store only a changed value (no
  /// clamping) and then run the callback.
  std::int32_t CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(std::int32_t value);
  std::int32_t Coins() const { return _coins; }
  void SetCoins(std::int32_t value);
  WeaponKeys CurrentWeapon() const { return _currentWeapon; }
  void SetCurrentWeapon(WeaponKeys value);

  /// Read and changed in place by the shop; changing it raises nothing.
  std::vector<WeaponUnlockInfo> WeaponUnlocks;

  /// Replaces `WeaponUnlocks` with one record per weapon, only `Variant1` unlocked (the editor's reset).
  void ResetWeaponUnlocks();

  bool SaveToFile(bool compressed) override;
  /// False when there is no usable file. Takes the keys present in the file, as a whole or not at
  /// all (the unlock list with the file's length); raises no callback.
  bool LoadFromFile() override;
  /// Takes the values the game ships with (content JSON with the progress file's keys), without
  /// callbacks. Throws std::runtime_error, changing nothing, when a value has the wrong type.
  void ApplyShippedValues(const Engine::Json& json);

  Engine::CallbackList<> OnCurrentLevelChange;
  Engine::CallbackList<> OnCoinsChange;
  Engine::CallbackList<> OnCurrentWeaponChange;

 protected:
  PersistentDataStorage(const PersistentDataStorage&) = default;

 private:
  Engine::Json WriteStoredValues() const;
  /// What is wrong with the stored values present in `json`; with `range` Ignored, only values of
  /// the wrong kind count.
  static std::optional<std::string> CheckStoredValues(
      const Engine::Json& json, Orvane::StoredValues::Range range = Orvane::StoredValues::Range::Checked);
  /// Takes out of a file's object what it would rather do without than lose the file for: values out
  /// of range, and unlock records that name no weapon. Says what each was.
  static std::vector<std::string> TakeUnusableValues(Engine::Json& json);
  void ReadStoredValues(const Engine::Json& json);
  /// One record per weapon: the first of repeated ones kept, missing ones added locked.
  static std::vector<WeaponUnlockInfo> CompleteUnlocks(std::vector<WeaponUnlockInfo> records);

  std::int32_t _currentLevel = 0;
  std::int32_t _coins = 0;
  WeaponKeys _currentWeapon = WeaponKeys::Variant1;
};

}  // namespace TheGame
