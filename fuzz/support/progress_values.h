#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/persistent_data_storage.h"

namespace FuzzSupport {

/// Everything the progress asset stores, for comparing one asset with another.
struct ProgressValues {
  std::int32_t CurrentLevel = 0;
  std::int32_t Coins = 0;
  TheGame::WeaponKeys CurrentWeapon = TheGame::WeaponKeys::Variant1;
  std::vector<TheGame::WeaponUnlockInfo> WeaponUnlocks;
  friend bool operator==(const ProgressValues&, const ProgressValues&) = default;
};

ProgressValues ValuesOf(const TheGame::PersistentDataStorage& progress);

/// Gives every stored value something other than a new asset's, so that a load applied by halves shows.
void GiveDistinctValues(TheGame::PersistentDataStorage& progress);

/// Aborts unless the values are ones the game can use: a listed current weapon and exactly one
/// unlock record per weapon.
void RequireUsableProgress(const ProgressValues& values);

}  // namespace FuzzSupport
