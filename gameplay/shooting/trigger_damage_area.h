#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/physics2d/trigger_listener_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "gameplay/i_damage_area.h"
#include "gameplay/shooting/damageable.h"

namespace TheGame::Shooting {

/// Keeps a running set of the Damageables whose 2D colliders are inside the 2D trigger collider on
/// its own object, filled and emptied by the physics world's enter and exit reports alone. A target
/// counts when the entering collider's object is on a layer of `Layers` and carries a Damageable;
/// it leaves as soon as any one of its colliders exits (colliders are not counted), tested against
/// the layers as they are at that moment. Disabling the area does not empty the set.
class TriggerDamageArea : public Engine::Component, public IDamageArea<Damageable>, public Engine::ITriggerListener2D {
 public:
  TriggerDamageArea() = default;
  /// A copy keeps the layers and starts with an empty set: what is inside the original is not
  /// inside the copy.
  TriggerDamageArea(const TriggerDamageArea& other);

  /// A live view of the set: every enumeration walks the set as it is when that enumeration
  /// begins, each target once. Destroyed targets read as null; a view outliving the area is empty.
  OverlapSequence<Damageable> Overlap() const override;
  Engine::LayerMask Layers() const override { return _layers; }
  void SetLayers(Engine::LayerMask layers) override { _layers = layers; }

 protected:
  /// Authoring: switches the 2D collider on the same object, if any, to trigger mode.
  void onReset() override;
  void onTriggerEnter2D(Engine::Collider2D& other) override;
  void onTriggerExit2D(Engine::Collider2D& other) override;

 private:
  /// The Damageable on `other`'s object when that object's layer is in `Layers`, else null.
  Damageable* TargetOf(const Engine::Collider2D& other) const;

  Engine::LayerMask _layers = Engine::LayerMask::DefaultRaycastLayers();
  /// The targets inside, keyed by creation number: a key that stays the same when the target is
  /// destroyed and its reference turns null, and that no later object reuses.
  std::unordered_map<std::uint64_t, Engine::Ref<Damageable>> _overlapped;
};

}  // namespace TheGame::Shooting
