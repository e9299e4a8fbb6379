#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "framework/super_timer.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/damageable.h"

namespace TheGame {

/// A fire on a placed placeable, with strength levels from weakest (0) to strongest. Only the
/// current level is on: its collider is the hit volume, its flames play, its damage target holds
/// its health. The code fixes the level mechanics; content wires them on the fire template: the
/// placeable's activation lights the fire (`EnableLevel` or `EnableRandomLevel`, then
/// `StartStrongerTimer`), `StrongerTimer`'s completion runs `LevelUp`, a level's death runs
/// `LevelDown`, and `OnCantLevelDown` puts the fire out (placeable inactive, timer stopped,
/// `DisableAllLevels`).
class Fire : public Engine::Component {
 public:
  /// One strength level.
  struct FireInfo {
    /// The hit volume; enabled only while this level is current.
    Engine::Ref<Engine::Collider> Col;
    /// The flames; playing only while this level is current.
    Engine::Ref<Engine::ParticleSystem> Part;
    /// The level's health, full again whenever the level is turned on.
    Engine::Ref<Shooting::Damageable> Dmg;
  };

  /// After a successful `LevelUp`.
  Engine::BoundEvent<> OnLevelUp;
  /// After a successful `LevelDown`.
  Engine::BoundEvent<> OnLevelDown;
  /// `LevelDown` at the weakest level: the fire's signal that it is out.
  Engine::BoundEvent<> OnCantLevelDown;
  /// Paces growth.
  Orvane::SuperTimer StrongerTimer;
  /// Levels from weakest to strongest.
  std::vector<FireInfo> FireLevels;

  /// The placeable this fire belongs to; the one on the same scene object when content left it empty.
  Placeable* PlaceableRef() const { return _placeableRef.Get(); }
  /// Content's link to a placeable on another scene object. Meant for authoring templates.
  void SetPlaceableRef(Placeable* placeable) { _placeableRef = placeable; }
  /// Index into `FireLevels`.
  std::int32_t CurrentLevel() const { return _currentLevel; }

  /// One level stronger, turned on, then `OnLevelUp`; at the strongest level nothing happens.
  void LevelUp();
  /// One level weaker, turned on at full health, then `OnLevelDown`; at the weakest level only
  /// `OnCantLevelDown` is raised and the levels are left as they are.
  void LevelDown();
  /// Makes a uniformly chosen level current and turns it on; raises nothing.
  void EnableRandomLevel();
  /// Turns level `index` on (collider enabled, flames playing, health full) and every other level
  /// off. Neither changes `CurrentLevel` nor raises anything; an index outside the levels turns all off.
  void EnableLevel(std::int32_t index);
  /// Turns every level off, as when the fire goes out; `CurrentLevel` stays.
  void DisableAllLevels();
  void StartStrongerTimer() { StrongerTimer.Start(); }
  void StopStrongerTimer() { StrongerTimer.Stop(); }

 protected:
  void onCreate() override;
  void onFrame() override;

 private:
  static void TurnOn(const FireInfo& level);
  static void TurnOff(const FireInfo& level);

  Engine::Ref<Placeable> _placeableRef;
  std::int32_t _currentLevel = 0;
};

}  // namespace TheGame
