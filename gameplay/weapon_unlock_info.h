#pragma once

#include "gameplay/weapon_keys.h"

namespace TheGame {

/// Whether the player owns one weapon; stored in the progress file as {"Key":0,"Unlocked":true}.
struct WeaponUnlockInfo {
  WeaponKeys Key = WeaponKeys::Variant1;
  bool Unlocked = false;

  friend bool operator==(const WeaponUnlockInfo&, const WeaponUnlockInfo&) = default;
};

}  // namespace TheGame
