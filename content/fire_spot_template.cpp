#include "content/fire_spot_template.h"

#include <string>

#include "content/flame_look.h"
#include "content/layers.h"
#include "engine/assets/asset_store.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/fire.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/damageable.h"

namespace Content {
namespace {

/// Seconds between two growth steps of a fire left alone.
constexpr float GrowthSeconds = 7.0f;

struct LevelPlan {
  int Health;
  float Size;
};
constexpr LevelPlan Levels[] = {{4, 0.8f}, {8, 1.2f}, {12, 1.6f}};

TheGame::Fire::FireInfo CreateLevel(Engine::SceneObject& spot, TheGame::Fire& fire, int index, LevelPlan plan) {
  Engine::SceneObject& level = spot.CreateChild("Level " + std::to_string(index + 1));
  level.SetLayer(FireLayer);
  level.GetTransform().SetLocalPosition({0, plan.Size * 0.5f, 0});

  auto& hitBox = level.AddComponent<Engine::BoxCollider>();
  hitBox.SetSize({plan.Size, plan.Size, plan.Size});
  hitBox.SetEnabled(false);  // only the current level's box is on

  Engine::ParticleSystem& flames = AddFlames(level, plan.Size);

  auto& health = level.AddComponent<TheGame::Shooting::Damageable>();
  health.DefaultHealth = plan.Health;
  health.OnDie.Bind(fire, [](TheGame::Fire& f, TheGame::Shooting::Damageable&, int, int) { f.LevelDown(); });
  return TheGame::Fire::FireInfo{hitBox, flames, health};
}

}  // namespace

TheGame::Placeable& CreateFireSpotTemplate() {
  Engine::SceneObject& spot = Engine::AssetStore::CreateTemplate("Fire Spot");
  spot.SetLayer(FireLayer);
  auto& placeable = spot.AddComponent<TheGame::Placeable>();
  auto& fire = spot.AddComponent<TheGame::Fire>();
  fire.SetPlaceableRef(&placeable);
  fire.StrongerTimer.Duration = GrowthSeconds;
  fire.StrongerTimer.Repeatable = true;
  for (int index = 0; index < static_cast<int>(std::size(Levels)); ++index) {
    fire.FireLevels.push_back(CreateLevel(spot, fire, index, Levels[index]));
  }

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
  return placeable;
}

}  // namespace Content
