#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics/collider_geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class RigidBody;

/// Base of the 3D colliders: a volume on its scene object's layer that follows the object's
/// transform (world position, rotation and scale). It is in the physics world while it is active
/// and enabled. With a rigid body on its object or a parent it is part of that body's shape;
/// without one it is static. A trigger is found by queries (when the physics settings say so) but
/// stops nothing.
class Collider : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    SettingsChanged();
  }
  /// Offset of the volume's centre in the object's local space.
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center) {
    _center = center;
    SettingsChanged();
  }
  /// The layer of the collider's scene object.
  int Layer() const;

  /// The rigid body the collider belongs to: the nearest active and enabled one on its object or
  /// a parent, or null for a static collider.
  RigidBody* AttachedRigidBody() const;

  /// The volume as it stands now in world space.
  virtual ColliderGeometry WorldGeometry() const = 0;
  /// The point of the volume nearest to `point`; the point itself when it lies inside.
  Vector3 ClosestPoint(Vector3 point) const;

  /// Counts changes of the collider's own settings, so that the physics world can tell cheaply
  /// whether to look at the volume again. Every setter of a collider type calls `SettingsChanged`.
  std::uint64_t SettingsRevision() const { return _settingsRevision; }
  /// Counts changes of the settings of every collider, so that the world can tell that none changed.
  static std::uint64_t AnySettingsRevision() { return _anySettingsRevision; }

 protected:
  Collider() = default;
  Collider(const Collider&) = default;

  void onEnable() override;
  void onDisable() override;

  /// The world position of the centre and the world rotation, shared by every shape.
  ColliderGeometry PlacedGeometry(ColliderShape shape) const;
  void SettingsChanged() {
    ++_settingsRevision;
    ++_anySettingsRevision;
  }

 private:
  bool _isTrigger = false;
  Vector3 _center{0, 0, 0};
  std::uint64_t _settingsRevision = 0;
  static inline std::uint64_t _anySettingsRevision = 0;
};

}  // namespace Engine
