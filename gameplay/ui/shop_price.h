#pragma once

#include <cstdint>

#include "gameplay/weapon_keys.h"

namespace TheGame::UI {

/// The coins it takes to unlock `key`: the price of the first entry for it in the game data.
/// Throws InvalidOperationError when the game data has no entry for it or prices it below zero
/// (a negative price would pay the player for buying).
std::int32_t ShopPrice(WeaponKeys key);

}  // namespace TheGame::UI
