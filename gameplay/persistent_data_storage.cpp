/*
 * Holds the player's progress in memory and carries it to and from JSON. Loading a file goes in
 * stages: values it can do without are taken out, the rest is checked, and only then are the
 * fields written, so a rejected file leaves the asset as it was. Shipped values pass the same
 * check without the taking out. Whenever the JSON has an unlock list, the asset's own list is
 * replaced by one completed to a record per weapon.
 */
#include "gameplay/persistent_data_storage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "framework/save_file.h"
#include "framework/single_data_asset.h"
#include "framework/stored_values.h"
#include "gameplay/exceptions.h"

namespace TheGame {
namespace {

using Orvane::StoredValues;

// A record names its weapon; a missing "Unlocked" leaves it locked.
std::optional<std::string> CheckUnlockRecord(const Engine::Json& record, StoredValues::Range range) {
  if (!record.is_object()) return "WeaponUnlocks must hold objects, not " + std::string(record.type_name());
  return StoredValues::First({
      StoredValues::CheckPresent(record, "Key"),
      StoredValues::CheckEnum<WeaponKeys>(record, "Key", range),
      StoredValues::CheckBoolean(record, "Unlocked"),
  });
}

std::optional<std::string> CheckUnlocks(const Engine::Json& json, StoredValues::Range range) {
  const auto unlocks = json.find("WeaponUnlocks");
  // A missing list is no problem, because ReadStoredValues then leaves the current unlocks alone.
  if (unlocks == json.end()) return std::nullopt;
  if (!unlocks->is_array()) return StoredValues::Describe("WeaponUnlocks", "a list", *unlocks);
  for (const Engine::Json& record : *unlocks) {
    if (auto problem = CheckUnlockRecord(record, range)) return problem;
  }
  return std::nullopt;
}

// Takes out the records that name no weapon (no key, or a whole number that is no weapon's): the
// list keeps the others.
std::vector<std::string> TakeUnknownWeapons(Engine::Json& json) {
  std::vector<std::string> taken;
  const auto unlocks = json.find("WeaponUnlocks");
  // Something other than a list is left in place for CheckUnlocks to report.
  if (unlocks == json.end() || !unlocks->is_array()) return taken;
  for (auto record = unlocks->begin(); record != unlocks->end();) {
    // Passing with ranges ignored but failing with them checked means the kinds are right and only
    // the number fits no weapon. A key of the wrong kind, such as text, fails both ways, so its
    // record stays and is reported by the later check.
    const bool unknown = record->is_object() &&
                         (!record->contains("Key") || (!CheckUnlockRecord(*record, StoredValues::Range::Ignored) &&
                                                       CheckUnlockRecord(*record, StoredValues::Range::Checked)));
    if (unknown) {
      taken.push_back("WeaponUnlocks holds a record of no weapon, " + record->dump() + "; it is left out");
      // erase returns the position after the removed record, so only the other branch steps on;
      // stepping here too would skip a record.
      record = unlocks->erase(record);
    } else {
      ++record;
    }
  }
  return taken;
}

}  // namespace

PersistentDataStorage::PersistentDataStorage(std::string name) : DataAsset(std::move(name)) { ResetWeaponUnlocks(); }

PersistentDataStorage& PersistentDataStorage::Instance() {
  return Orvane::SingleDataAsset<PersistentDataStorage>(Exceptions::PersistentDataStorageNotSingle);
}

std::filesystem::path PersistentDataStorage::FileFullPath() const { return Engine::Platform::DataFolder() / FileName; }

void PersistentDataStorage::SetCurrentLevel(std::int32_t value) {
  if (_currentLevel == value) return;
  // Stored before the callback runs, so a listener reading CurrentLevel sees the new value, and
  // one that sets the same value again returns at once without a second round of callbacks.
  _currentLevel = value;
  if (OnCurrentLevelChange.HasListeners()) OnCurrentLevelChange.Invoke();
}

void PersistentDataStorage::SetCoins(std::int32_t value) {
  if (_coins == value) return;
  _coins = value;
  if (OnCoinsChange.HasListeners()) OnCoinsChange.Invoke();
}

void PersistentDataStorage::SetCurrentWeapon(WeaponKeys value) {
  if (_currentWeapon == value) return;
  _currentWeapon = value;
  if (OnCurrentWeaponChange.HasListeners()) OnCurrentWeaponChange.Invoke();
}

void PersistentDataStorage::ResetWeaponUnlocks() {
  WeaponUnlocks.clear();
  for (const WeaponKeys key : Engine::EnumValues<WeaponKeys>::Values) {
    WeaponUnlocks.push_back(WeaponUnlockInfo{key, key == WeaponKeys::Variant1});
  }
}

bool PersistentDataStorage::SaveToFile(bool compressed) {
  return Orvane::SaveFile::Write(FileFullPath(), WriteStoredValues(), compressed);
}

bool PersistentDataStorage::LoadFromFile() {
  std::vector<std::string> unusable;
  const Orvane::SaveFileContent content = Orvane::SaveFile::Read(FileFullPath(), [&unusable](Engine::Json& json) {
    // The object is trimmed before it is checked, so the check judges only what is left. The
    // messages wait in unusable until the file is accepted.
    unusable = TakeUnusableValues(json);
    return CheckStoredValues(json);
  });
  // Leaves before the warnings: they speak of single values left out, which would mislead when
  // nothing from the file is taken.
  if (!content.Object) return false;
  for (const std::string& problem : unusable) {
    Engine::Log::Warning("Progress file " + FileFullPath().string() + ": " + problem);
  }
  ReadStoredValues(*content.Object);
  return true;
}

void PersistentDataStorage::ApplyShippedValues(const Engine::Json& json) {
  if (!json.is_object()) throw std::runtime_error("Progress " + Name() + ": the shipped values must be an object.");
  // Shipped content gets no trimming, and the check runs with its default range Checked, so an
  // out-of-range number or an unknown weapon throws as well as a wrong type.
  if (const auto problem = CheckStoredValues(json))
    throw std::runtime_error("Progress " + Name() + ": " + *problem + ".");
  ReadStoredValues(json);
}

Engine::Json PersistentDataStorage::WriteStoredValues() const {
  Engine::Json json = Engine::Json::object();
  json["_currentLevel"] = _currentLevel;
  json["_coins"] = _coins;
  // Weapons are stored by number, here and in the unlock records, so renumbering WeaponKeys would
  // change what existing files mean.
  json["_currentWeapon"] = static_cast<std::int32_t>(_currentWeapon);
  Engine::Json unlocks = Engine::Json::array();
  for (const WeaponUnlockInfo& record : WeaponUnlocks) {
    unlocks.push_back(Engine::Json{{"Key", static_cast<std::int32_t>(record.Key)}, {"Unlocked", record.Unlocked}});
  }
  json["WeaponUnlocks"] = std::move(unlocks);
  return json;
}

std::optional<std::string> PersistentDataStorage::CheckStoredValues(const Engine::Json& json,
                                                                    StoredValues::Range range) {
  return StoredValues::First({
      StoredValues::CheckInt32(json, "_currentLevel", range),
      StoredValues::CheckInt32(json, "_coins", range),
      StoredValues::CheckEnum<WeaponKeys>(json, "_currentWeapon", range),
      CheckUnlocks(json, range),
  });
}

std::vector<std::string> PersistentDataStorage::TakeUnusableValues(Engine::Json& json) {
  // Unknown weapons go first, record by record, so that CheckStoredValues no longer meets them
  // when the remaining out-of-range values are looked for.
  std::vector<std::string> taken = TakeUnknownWeapons(json);
  for (std::string& problem : StoredValues::TakeOutOfRange(json, CheckStoredValues)) {
    taken.push_back(std::move(problem) + "; the current value is kept");
  }
  return taken;
}

// Expects JSON that has already passed CheckStoredValues, as kinds and ranges are not tested again
// here. The fields are written directly and not through the setters, which is what keeps the
// callbacks from running.
void PersistentDataStorage::ReadStoredValues(const Engine::Json& json) {
  StoredValues::Read(json, "_currentLevel", _currentLevel);
  StoredValues::Read(json, "_coins", _coins);
  StoredValues::Read(json, "_currentWeapon", _currentWeapon);
  if (const auto unlocks = json.find("WeaponUnlocks"); unlocks != json.end()) {
    std::vector<WeaponUnlockInfo> records;
    for (const Engine::Json& record : *unlocks) {
      WeaponUnlockInfo read;
      StoredValues::Read(record, "Key", read.Key);
      StoredValues::Read(record, "Unlocked", read.Unlocked);
      records.push_back(read);
    }
    WeaponUnlocks = CompleteUnlocks(std::move(records));
  }
}

std::vector<WeaponUnlockInfo> PersistentDataStorage::CompleteUnlocks(std::vector<WeaponUnlockInfo> records) {
  // Every weapon needs its one record (the shop looks each up): a repeated one keeps its first,
  // and a weapon the file leaves out is added, locked, after the file's own.
  std::vector<WeaponUnlockInfo> complete;
  // Holds complete by reference so that each test sees the records added just before; a copy would
  // stay empty and let repeated weapons through.
  const auto has = [&complete](WeaponKeys key) {
    return std::any_of(complete.begin(), complete.end(), [key](const WeaponUnlockInfo& r) { return r.Key == key; });
  };
  // The file's order is kept. If it lists only Variant1, first unlocked and then locked, the
  // unlocked record stays, the second is dropped, and the loop below adds the other weapons as
  // locked.
  for (const WeaponUnlockInfo& record : records) {
    if (!has(record.Key)) complete.push_back(record);
  }
  for (const WeaponKeys key : Engine::EnumValues<WeaponKeys>::Values) {
    if (!has(key)) complete.push_back(WeaponUnlockInfo{key, false});
  }
  return complete;
}

}  // namespace TheGame
