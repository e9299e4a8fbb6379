#pragma once

/// The object names of the game's menus: buttons find the menu they lead to by its name, and the
/// pilot and tests read which menu is open by it.
namespace Content::MenuNames {

inline constexpr const char* Main = "Main Menu";
inline constexpr const char* Shop = "Shop Menu";
/// Asks before a weapon is bought.
inline constexpr const char* ShopQuestion = "Shop Question Menu";
inline constexpr const char* Settings = "Settings Menu";
inline constexpr const char* Pause = "Pause Screen";
inline constexpr const char* Victory = "Victory Screen";
inline constexpr const char* Defeat = "Defeat Screen";

}  // namespace Content::MenuNames
