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
  /// "CoinsGain":100},…]}. Templates and materials are looked up by name in the asset store; an
  /// unknown name or a malformed entry throws with a message naming it.
  void ReadContent(const Engine::Json& json);

 private:
  static inline Engine::Ref<GameDataLibrary> _instance;
};

}  // namespace TheGame
