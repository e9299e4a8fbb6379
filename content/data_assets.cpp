/*
 * Fills the asset store with what the game looks up by name at run time: fixed sky gradients,
 * mixer and sounds, then templates and data assets built from the content files. One entry point
 * runs the steps in order, and the interface texts, created last, double as the mark that the set
 * is loaded. Errors from reading a file are not caught here, so they end the load at that step and
 * reach the caller.
 */
#include "content/data_assets.h"

#include "content/content_folder.h"
#include "content/fire_spot_template.h"
#include "content/sounds/game_mixer.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/help_calls.h"
#include "content/tower_plans.h"
#include "content/tower_template.h"
#include "content/victim_template.h"
#include "content/weapon_skin_plan.h"
#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "framework/localization.h"
#include "gameplay/application_settings.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"

namespace Content {
namespace {

// Each table row becomes one gradient material stored under the row's name, so renaming a row
// changes the key it is found by. Colors are red, green, blue and alpha, with alpha kept at 1.
void CreateSkies() {
  struct Sky {
    const char* Name;
    Engine::Color Top;
    Engine::Color Horizon;
  };
  const Sky skies[] = {
      {"Day Sky", {0.36f, 0.58f, 0.9f, 1}, {0.78f, 0.86f, 0.95f, 1}},
      {"Dusk Sky", {0.3f, 0.24f, 0.42f, 1}, {0.96f, 0.58f, 0.36f, 1}},
      {"Night Sky", {0.02f, 0.03f, 0.08f, 1}, {0.12f, 0.14f, 0.24f, 1}},
      {"Overcast Sky", {0.46f, 0.5f, 0.56f, 1}, {0.7f, 0.72f, 0.75f, 1}},
      {"Dawn Sky", {0.28f, 0.34f, 0.58f, 1}, {0.98f, 0.72f, 0.6f, 1}},
  };
  for (const Sky& sky : skies) {
    auto& material = Engine::AssetStore::Create<Engine::Material>(sky.Name, "Sky/Gradient");
    material.SetColor("_TopColor", sky.Top);
    material.SetColor("_HorizonColor", sky.Horizon);
  }
}

/// One location template per tower of "towers.json", each with fire spots of its own strength.
void CreateLocations() {
  // Created once, before the loop, and passed by address to every tower, so all towers share this
  // one victim template.
  const Engine::SceneObject& victim = CreateVictimTemplate();
  for (const TowerPlan& plan : ReadTowerPlans(ReadContentFile(TowersFileName))) {
    // The tower's name goes into the fire spot's name to keep the templates apart: a plan named
    // "Mill" gives "Mill Fire Spot". Plans therefore need distinct names.
    const TheGame::Placeable& fireSpot = CreateFireSpotTemplate(
        {.Name = plan.Name + " Fire Spot", .HealthScale = plan.FireHealth, .GrowthSeconds = plan.FireGrowthSeconds});
    CreateTowerTemplate(plan, fireSpot, &victim);
  }
}

// Looks only for the interface texts, so any asset added to the load has to be created before them
// to be covered by this check.
bool DataAssetsLoaded() { return Engine::AssetStore::Find<Orvane::Localization>(InterfaceTextsName) != nullptr; }

}  // namespace

void LoadDataAssets() {
  if (DataAssetsLoaded()) return;
  CreateSkies();
  CreateGameMixer();
  GameSounds::Create();
  CreateHelpCallClips();
  CreateLocations();
  // The weapon file is read and turned into plans before the catalog is created, whereas the data
  // assets below are created first and then filled from their files.
  Engine::AssetStore::Create<WeaponSkinCatalog>(ReadWeaponSkinPlans(ReadContentFile(WeaponsFileName)));
  Engine::AssetStore::Create<TheGame::GameDataLibrary>("Game Data")
      .ReadContent(ReadContentFile(TheGame::GameDataLibrary::FileName));
  Engine::AssetStore::Create<TheGame::ApplicationSettings>("Settings")
      .ApplyShippedValues(ReadContentFile("settings.json"));
  Engine::AssetStore::Create<TheGame::PersistentDataStorage>("Progress")
      .ApplyShippedValues(ReadContentFile("progress.json"));
  // Made last: its presence tells that everything above was loaded. A run whose load failed stops,
  // so a half-made set is never asked for again.
  Engine::AssetStore::Create<Orvane::Localization>(InterfaceTextsName)
      .ReadContent(ReadContentFile(InterfaceTextsFileName), InterfaceTextsFileName,
                   Orvane::Localization::Coverage::EveryKeyInEveryLanguage);
}

}  // namespace Content
