#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/json.h"
#include "engine/math/color.h"
#include "gameplay/weapon_keys.h"

namespace Content {

/// The content file the weapon skins are read from.
inline constexpr const char* WeaponsFileName = "weapons.json";

/// The model builders a weapon can name; AddWeaponModel has one for each.
inline constexpr std::array<std::string_view, 6> WeaponModelNames{"HoseReel",  "TwinGun",       "DelugeCannon",
                                                                  "FanNozzle", "PressureLance", "MonitorTurret"};

/// One weapon of the shop as the game shows and tunes it; the entries of "weapons.json".
struct WeaponSkinPlan {
  /// Variant1 .. Variant6, each exactly once.
  TheGame::WeaponKeys Key = TheGame::WeaponKeys::Variant1;
  /// English display name, e.g. "Garden Hose".
  std::string Name;
  /// Which model builder shows it: one of WeaponModelNames.
  std::string Model;
  /// The model's two main colours.
  Engine::Color Body;
  Engine::Color Trim;
  /// Hit points per shot (at least 1).
  int Damage = 1;
  /// Seconds between shots (more than 0).
  float ShotSeconds = 0.1f;
  /// Launch strength of the jet (TrajectorySimulation::FireStrength; 500 gives 10 units/s).
  float FireStrength = 500;
  /// Most points of the jet's arc (TrajectorySimulation::MaxSegmentCount, at least 2).
  int SegmentCount = 10;
  /// One English sentence on what the weapon is like: the shop's tooltip.
  std::string Description;
};

/// The weapon skins of the game, read once at start-up and kept in the asset store.
class WeaponSkinCatalog : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "Weapon Skins";
  explicit WeaponSkinCatalog(std::vector<WeaponSkinPlan> plans) : DataAsset(AssetName), Plans(std::move(plans)) {}

  std::vector<WeaponSkinPlan> Plans;
};

/// Reads the list of "weapons.json"; throws Orvane::ContentError naming the file and the key path
/// ("weapons.json: [4].SegmentCount …") on a missing or wrong-typed field, an unknown model name, a
/// duplicate or missing key, or a value out of range.
std::vector<WeaponSkinPlan> ReadWeaponSkinPlans(const Engine::Json& list);

}  // namespace Content
