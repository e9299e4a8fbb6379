#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/json.h"
#include "engine/core/ref.h"
#include "gameplay/level_data.h"
#include "gameplay/weapon_data.h"

namespace TheGame {

/// The game's fixed tables: the levels and the weapons for sale. One asset for the whole run.
class GameDataLibrary : public Engine::DataAsset {
 public:
  /// The content file the tables are read from.
  static constexpr const char* FileName = "game_data.json";
  /// The brightest main light a level may ask for.
  static constexpr float MaxLightIntensity = 8.0f;

  explicit GameDataLibrary(std::string name = "GameDataLibrary") : DataAsset(std::move(name)) {}

  /// The single loaded library. Throws when there is not exactly one.
  static GameDataLibrary& Instance();

  std::vector<WeaponData> Weapons;
  std::vector<LevelData> Levels;

  /// The level at `index`. A stored index outside the list (a shorter list in a newer build)
  /// gives the first level with a warning line; an empty list throws.
  const LevelData& LevelOrFirst(std::int32_t index) const;

  /// Fills the tables from content JSON: {"Weapons":[{"Key":0,"Price":0},…],
  /// "Levels":[{"LocationTemplate":"<template name>","SkyboxMaterial":"<material name>"|null,
  /// "MainLightColor":[r,g,b,a],"MainLightIntensity":1.0,"EnvironmentSkyColor":[…],
  /// "EnvironmentEquatorColor":[…],"EnvironmentGroundColor":[…],"WithFog":true,"FogColor":[…],
  /// "CoinsGain":100},…]}. Templates and materials are looked up by name in the asset store. Each
  /// weapon key appears once, prices and coins are whole numbers from 0 to 2147483647, and there is
  /// at least one level; anything else throws Orvane::ContentError naming the file and the key path,
  /// and the tables stay as they were.
  void ReadContent(const Engine::Json& json);
};

}  // namespace TheGame
