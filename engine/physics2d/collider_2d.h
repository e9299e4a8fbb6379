#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics2d/shape_2d.h"
#include "engine/scene/component.h"

namespace Engine {

/// Base of the 2D colliders: an outline in the x/y plane on its scene object's layer. While the
/// component is enabled on an active object it belongs to the runtime's 2D physics world, follows
/// its transform (world position, rotation about z, lossy scale in x and y), answers queries and
/// takes part in trigger overlaps. A trigger reports overlaps but stops nothing.
class Collider2D : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
  /// Shift of the outline in the object's local space (scaled and turned with the object).
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);

  /// Whether the world point lies inside the outline (edges included). False while the collider
  /// is not in the world (disabled or on an inactive object).
  bool OverlapPoint(Vector2 point) const;

  /// The outline in local space with the offset applied, before scale.
  Shape2D LocalShape() const;
  /// Changes whenever the outline changes, so that the world rebuilds only then.
  std::uint32_t ShapeRevision() const { return _shapeRevision; }

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;

  /// Joining and leaving the world; final so that no collider can skip them.
  void onEnable() final;
  void onDisable() final;

  /// The outline around the local origin; the base adds the offset.
  virtual Shape2D Outline() const = 0;
  /// Derived classes call this from every setter that changes the outline.
  void MarkShapeChanged() { ++_shapeRevision; }

 private:
  bool _isTrigger = false;
  Vector2 _offset{0, 0};
  std::uint32_t _shapeRevision = 0;
};

}  // namespace Engine
