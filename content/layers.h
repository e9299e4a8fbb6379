#pragma once

namespace Content {

/// The physics layers the game's content puts things on (0–7 are the engine's own).
inline constexpr int FireLayer = 8;
inline constexpr int BuildingLayer = 9;
inline constexpr int VictimLayer = 10;
/// The shop's weapon models, which only their preview cameras see.
inline constexpr int WeaponPreviewLayer = 11;

}  // namespace Content
