#include "content/fire_spot_template.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/flame_look.h"
#include "content/layers.h"
#include "content/smoke_look.h"
#include "content/wall_glow.h"
#include "engine/assets/asset_store.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/fire.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/smoke.h"

namespace Content {
namespace {

using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;

/// How far behind a spot's origin its facade is: place points stand half a unit in front of it.
constexpr float FacadeDistance = 0.5f;

struct LevelPlan {
  int Health;
  /// Side of the hit box the jet aims at.
  float Size;
  FlameShape Flames;
};
/// From a small fire in the window to flames licking up the facade to the floor above.
constexpr LevelPlan Levels[] = {{4, 0.8f, {0.9f, 1.3f}}, {8, 1.2f, {1.6f, 2.6f}}, {12, 1.6f, {2.4f, 4.4f}}};

int ScaledHealth(int health, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(health) * scale)));
}

TheGame::Fire::FireInfo CreateLevel(Engine::SceneObject& spot, TheGame::Fire& fire, int index, LevelPlan plan,
                                    float healthScale) {
  Engine::SceneObject& level = spot.CreateChild("Level " + std::to_string(index + 1));
  level.SetLayer(FireLayer);
  level.GetTransform().SetLocalPosition({0, plan.Size * 0.5f, 0});

  auto& hitBox = level.AddComponent<Engine::BoxCollider>();
  hitBox.SetSize({plan.Size, plan.Size, plan.Size});
  hitBox.SetEnabled(false);  // only the current level's box is on

  Engine::ParticleSystem& flames = AddFlames(level, plan.Size * 0.5f, plan.Flames);

  auto& health = level.AddComponent<Damageable>();
  health.DefaultHealth = ScaledHealth(plan.Health, healthScale);
  health.OnDie.Bind(fire, [](TheGame::Fire& f, Damageable&, int, int) { f.LevelDown(); });
  return TheGame::Fire::FireInfo{hitBox, flames, health};
}

void WireFire(TheGame::Placeable& placeable, TheGame::Fire& fire) {
  placeable.OnActivated.Bind(fire, [](TheGame::Fire& f) {
    f.EnableLevel(f.CurrentLevel());
    f.StartStrongerTimer();
  });
  placeable.OnDeactivated.Bind(fire, &TheGame::Fire::StopStrongerTimer);
  fire.StrongerTimer.OnComplete.Bind(fire, &TheGame::Fire::LevelUp);
  fire.OnCantLevelDown.Bind(fire, [](TheGame::Fire& f) {
    if (TheGame::Placeable* owner = f.PlaceableRef()) owner->SetIsActive(false);
    f.StopStrongerTimer();
    f.DisableAllLevels();
  });
}

/// The glow burns while the placeable does.
void WireGlow(TheGame::Placeable& placeable, WallGlow& glow) {
  placeable.OnActivated.Bind(glow, [](WallGlow& g) { g.GetSceneObject().SetActive(true); });
  placeable.OnDeactivated.Bind(glow, [](WallGlow& g) { g.GetSceneObject().SetActive(false); });
}

/// The smoke rises while the placeable burns, takes every hit its fire's levels take, and is full
/// again whenever the fire is lit or grows.
void WireSmoke(TheGame::Placeable& placeable, TheGame::Fire& fire, TheGame::Smoke& smoke) {
  const Engine::Ref<TheGame::Fire> fireRef = fire;
  placeable.OnActivated.Bind(smoke, [fireRef](TheGame::Smoke& s) {
    s.GetSceneObject().SetActive(true);
    if (fireRef) RefillSmoke(s, *fireRef);
  });
  fire.OnLevelUp.Bind(smoke, [fireRef](TheGame::Smoke& s) {
    if (fireRef) RefillSmoke(s, *fireRef);
  });
  placeable.OnDeactivated.Bind(smoke, [](TheGame::Smoke& s) { s.GetSceneObject().SetActive(false); });
  for (const TheGame::Fire::FireInfo& level : fire.FireLevels) {
    level.Dmg->OnDamageTaken.Bind(*smoke.DamageableRef, [](Damageable& smokeHealth, Damageable&, Damager& damager,
                                                           int) { smokeHealth.TakeDamage(damager); });
  }
}

}  // namespace

TheGame::Placeable& CreateFireSpotTemplate(const FireSpotPlan& plan) {
  Engine::SceneObject& spot = Engine::AssetStore::CreateTemplate(plan.Name);
  spot.SetLayer(FireLayer);
  auto& placeable = spot.AddComponent<TheGame::Placeable>();
  auto& fire = spot.AddComponent<TheGame::Fire>();
  fire.SetPlaceableRef(&placeable);
  fire.StrongerTimer.Duration = plan.GrowthSeconds;
  fire.StrongerTimer.Repeatable = true;
  for (int index = 0; index < static_cast<int>(std::size(Levels)); ++index) {
    fire.FireLevels.push_back(CreateLevel(spot, fire, index, Levels[index], plan.HealthScale));
  }
  WireFire(placeable, fire);
  WireGlow(placeable, AddWallGlow(spot, fire, FacadeDistance - 0.1f));
  WireSmoke(placeable, fire, AddSmoke(spot, FacadeDistance - 0.3f));
  return placeable;
}

}  // namespace Content
