/*
 * Finds a weapon's price by a linear search through the game data, and throws with the key's
 * number in the message when there is no usable price.
 */
#include "gameplay/ui/shop_price.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "gameplay/exceptions.h"
#include "gameplay/game_data_library.h"

namespace TheGame::UI {

std::int32_t ShopPrice(WeaponKeys key) {
  const std::vector<WeaponData>& weapons = GameDataLibrary::Instance().Weapons;
  const auto entry = std::ranges::find(weapons, key, &WeaponData::Key);
  const std::string keyText = std::to_string(static_cast<std::int32_t>(key));
  if (entry == weapons.end()) throw Engine::InvalidOperationError(std::string(Exceptions::ShopWeaponMissing) + keyText);
  // Zero passes, so a weapon may be free; callers can rely on a result of at least zero.
  if (entry->Price < 0) throw Engine::InvalidOperationError(std::string(Exceptions::ShopPriceNegative) + keyText);
  return entry->Price;
}

}  // namespace TheGame::UI
