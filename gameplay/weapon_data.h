#pragma once

#include <cstdint>

#include "gameplay/weapon_keys.h"

namespace TheGame {

/// One shop entry: which weapon and the coins it takes to unlock it.
struct WeaponData {
  WeaponKeys Key = WeaponKeys::Variant1;
  std::int32_t Price = 0;
};

}  // namespace TheGame
