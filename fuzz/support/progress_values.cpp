/*
 * Copies, fills and checks the stored values of a progress asset. A target gives an asset
 * recognisable values, runs a load over it, then takes a ProgressValues copy, which can be checked
 * for usability and compared after the asset itself is gone.
 */
#include "support/progress_values.h"

#include <algorithm>

#include "engine/core/enum_values.h"
#include "support/fuzz_require.h"

namespace FuzzSupport {
namespace {

using TheGame::WeaponKeys;

bool IsListed(WeaponKeys key) {
  const auto& keys = Engine::EnumValues<WeaponKeys>::Values;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

ProgressValues ValuesOf(const TheGame::PersistentDataStorage& progress) {
  // The order must follow the member order of ProgressValues: level and coins are both integers,
  // so swapping them would still compile.
  return {progress.CurrentLevel(), progress.Coins(), progress.CurrentWeapon(), progress.WeaponUnlocks};
}

void GiveDistinctValues(TheGame::PersistentDataStorage& progress) {
  progress.SetCurrentLevel(7);
  progress.SetCoins(1234);
  progress.SetCurrentWeapon(WeaponKeys::Variant3);
  // Unlocked and locked records are mixed, so a load that sets them all alike is noticed.
  progress.WeaponUnlocks = {{WeaponKeys::Variant6, true}, {WeaponKeys::Variant5, false}, {WeaponKeys::Variant4, true},
                            {WeaponKeys::Variant3, true}, {WeaponKeys::Variant2, false}, {WeaponKeys::Variant1, true}};
}

void RequireUsableProgress(const ProgressValues& values) {
  Require(IsListed(values.CurrentWeapon), "the current weapon is a listed value");
  const auto& keys = Engine::EnumValues<WeaponKeys>::Values;
  // Together with the count per key below, equal sizes leave no room for extra records: once each
  // listed key has claimed one record, none remains for an unlisted key.
  Require(values.WeaponUnlocks.size() == keys.size(), "there are as many unlock records as weapons");
  for (const WeaponKeys key : keys) {
    const auto records = std::count_if(values.WeaponUnlocks.begin(), values.WeaponUnlocks.end(),
                                       [key](const TheGame::WeaponUnlockInfo& record) { return record.Key == key; });
    Require(records == 1, "every weapon has exactly one unlock record");
  }
}

}  // namespace FuzzSupport
