#pragma once

#include <array>
#include <cstdint>

#include "engine/core/enum_values.h"

namespace TheGame {

/// The six weapon variants: shop entries, unlock records, weapon skins and the current weapon.
/// Stored in save files as the integer value.
enum class WeaponKeys : std::int32_t {
  Variant1 = 0,
  Variant2 = 1,
  Variant3 = 2,
  Variant4 = 3,
  Variant5 = 4,
  Variant6 = 5,
};

}  // namespace TheGame

namespace Engine {

template <>
struct EnumValues<TheGame::WeaponKeys> {
  static constexpr std::array Values{TheGame::WeaponKeys::Variant1, TheGame::WeaponKeys::Variant2,
                                     TheGame::WeaponKeys::Variant3, TheGame::WeaponKeys::Variant4,
                                     TheGame::WeaponKeys::Variant5, TheGame::WeaponKeys::Variant6};
};

}  // namespace Engine
