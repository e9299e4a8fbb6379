#pragma once

#include <string>

#include "gameplay/weapon_keys.h"

/// The interface-text keys the shop shows for each weapon.
namespace Content::ShopWeaponTexts {

/// The weapon's name, e.g. "shop_weapon_1_name" for Variant1.
std::string NameKey(TheGame::WeaponKeys key);
/// What the weapon is like (reach, power, rate) in one line: the tile's tooltip.
std::string TraitsKey(TheGame::WeaponKeys key);

/// "Buy {weapon} for {coins} coins?"
inline constexpr const char* BuyQuestionKey = "shop_buy_question";
/// "Not enough coins: you need {coins} more"
inline constexpr const char* NeedMoreKey = "shop_need_more";

}  // namespace Content::ShopWeaponTexts
