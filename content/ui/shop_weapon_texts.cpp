/*
 * Makes text keys from the enum's number plus one, so reordering `WeaponKeys` would give weapons
 * each other's names and traits.
 */
#include "content/ui/shop_weapon_texts.h"

#include <cstdint>

namespace Content::ShopWeaponTexts {
namespace {

std::string WeaponKey(TheGame::WeaponKeys key, const char* part) {
  return "shop_weapon_" + std::to_string(static_cast<std::int32_t>(key) + 1) + "_" + part;
}

}  // namespace

std::string NameKey(TheGame::WeaponKeys key) { return WeaponKey(key, "name"); }

std::string TraitsKey(TheGame::WeaponKeys key) { return WeaponKey(key, "traits"); }

}  // namespace Content::ShopWeaponTexts
