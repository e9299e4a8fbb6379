#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class SceneObject;

/// The rectangle of a UI element, placed in its parent's rectangle by anchors. The anchors are
/// fractions of the parent's rectangle (min = max pins the element to a point, min < max stretches
/// it along); `SizeDelta` is the size beyond the span of the anchors and `AnchoredPosition` moves
/// the pivot away from its anchor point. A parent without a RectTransform counts as a zero-size
/// rectangle at its origin.
///
/// The object's Transform stays the placement in the scene: laying out writes the Transform's local
/// x and y, so world corners, rotation and scale work as for any object. Moving the Transform
/// directly (for example setting its world position) is taken into `AnchoredPosition` at the next
/// layout, so the move stays when the parent's rectangle changes later.
class RectTransform final : public Component {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  /// The object's RectTransform, added when it has none. UI components call this so that every
  /// element brings its rectangle with it.
  static RectTransform& Require(SceneObject& object);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  /// Both anchors at once.
  void SetAnchors(Vector2 min, Vector2 max);
  /// The point of the rectangle that sits on the anchor point, as a fraction of the own size.
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  /// The lower-left corner relative to the lower-left anchor.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  /// The upper-right corner relative to the upper-right anchor.
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);

  /// The rectangle in the object's own space (origin at the pivot), from the parent's current
  /// rectangle; always up to date.
  Engine::Rect Rect() const;
  /// The rectangle of the parent's RectTransform, or a zero rectangle when the parent has none.
  Engine::Rect ParentRect() const;

  /// The corners in the object's own space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  /// The same corners in world space, through the Transform as it stands.
  std::array<Vector3, 4> GetWorldCorners() const;

  /// Places this element in its parent's current rectangle and then every element below it.
  /// Setters call it by themselves; canvases run it over their whole tree when they lay out.
  void ApplyLayout();

 private:
  friend class Canvas;

  /// Where the pivot belongs in the parent's space.
  Vector2 PivotPositionInParent() const;
  /// Takes a direct move of the Transform since the last placement into the anchored position.
  void AdoptTransformMove();
  /// Writes the Transform's local x and y unless a root canvas drives this element.
  void Place();
  bool IsDrivenByRootCanvas() const;
  /// Sets the rectangle a root canvas gives itself: the screen in canvas units around the pivot.
  void DriveAsRootCanvas(Vector2 size);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  Vector2 _anchoredPosition{0, 0};
  /// The local x and y last written to the Transform, valid once `_placed` is set.
  Vector2 _placedLocal{0, 0};
  bool _placed = false;
};

}  // namespace Engine
