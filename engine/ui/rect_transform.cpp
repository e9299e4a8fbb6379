/*
 * Computes a UI element's rectangle from its parent's and writes the resulting pivot position to
 * the Transform. Setters change the stored values and then call ApplyLayout, which places this
 * element first and the ones below after it, since their positions depend on it. The Transform can
 * also be moved directly: the difference between its local position and `_placedLocal` is that
 * move, and it is folded into the anchored position before the next write.
 */
#include "engine/ui/rect_transform.h"

#include "engine/math/vector_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// Objects without a RectTransform are passed through to reach elements deeper down. The search
// stops at each element found, because its ApplyLayout covers its own subtree.
void ApplyLayoutBelow(const SceneObject& object) {
  for (const auto& child : object.Children()) {
    if (RectTransform* rect = child->GetComponent<RectTransform>()) {
      rect->ApplyLayout();
    } else {
      ApplyLayoutBelow(*child);
    }
  }
}

}  // namespace

RectTransform& RectTransform::Require(SceneObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  AdoptTransformMove();
  _anchorMin = min;
  _anchorMax = max;
  ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
  AdoptTransformMove();
  _pivot = pivot;
  ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  AdoptTransformMove();
  _sizeDelta = size;
  ApplyLayout();
}

Vector2 RectTransform::AnchoredPosition() const {
  if (!_placed) return _anchoredPosition;
  const Vector3 local = GetTransform().LocalPosition();
  // Adds a direct move not yet adopted, so the result is current even between layouts.
  return _anchoredPosition + (Vector2(local.x, local.y) - _placedLocal);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  _anchoredPosition = position;
  if (_placed) {
    // The new position replaces any direct move of the Transform made since the last placement.
    const Vector3 local = GetTransform().LocalPosition();
    // With `_placedLocal` at the current position, the adoption step in Place adds zero.
    _placedLocal = {local.x, local.y};
  }
  ApplyLayout();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(_sizeDelta, _pivot); }

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size 100 and position
// 0, changing the offset from -50 to -30 gives size 80 and position 10, so the other edge stays at
// 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  AdoptTransformMove();
  const Vector2 change = offset - OffsetMin();
  _sizeDelta -= change;
  _anchoredPosition += Scale(change, Vector2(1, 1) - _pivot);
  ApplyLayout();
}

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Scale(_sizeDelta, Vector2(1, 1) - _pivot); }

void RectTransform::SetOffsetMax(Vector2 offset) {
  AdoptTransformMove();
  const Vector2 change = offset - OffsetMax();
  _sizeDelta += change;
  _anchoredPosition += Scale(change, _pivot);
  ApplyLayout();
}

// Walks up the parents on each call; nothing is cached. A parent 800 wide, anchors 0 to 1 and a
// size delta of -20 give a width of 780, starting at -390 for pivot 0.5.
Rect RectTransform::Rect() const {
  const Vector2 parentSize = ParentRect().Size();
  const Vector2 size = Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = GetSceneObject().Parent();
  if (parent == nullptr) return {};
  const RectTransform* parentRect = parent->GetComponent<RectTransform>();
  return parentRect != nullptr ? parentRect->Rect() : Engine::Rect{};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Engine::Rect rect = Rect();
  return {Vector3(rect.XMin(), rect.YMin(), 0), Vector3(rect.XMin(), rect.YMax(), 0),
          Vector3(rect.XMax(), rect.YMax(), 0), Vector3(rect.XMax(), rect.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Transform& transform = GetTransform();
  for (Vector3& corner : corners) corner = transform.TransformPoint(corner);
  return corners;
}

void RectTransform::ApplyLayout() {
  Place();
  ApplyLayoutBelow(GetSceneObject());
}

Vector2 RectTransform::PivotPositionInParent() const {
  const Engine::Rect parent = ParentRect();
  // On stretched axes the anchor point lies between the anchors at the pivot's fraction: anchors 0
  // and 1 with pivot 0.25 give 0.25.
  const Vector2 anchorPoint = _anchorMin + Scale(_anchorMax - _anchorMin, _pivot);
  return parent.Min() + Scale(parent.Size(), anchorPoint) + _anchoredPosition;
}

void RectTransform::AdoptTransformMove() {
  if (!_placed) return;
  const Vector3 local = GetTransform().LocalPosition();
  const Vector2 now{local.x, local.y};
  _anchoredPosition += now - _placedLocal;
  _placedLocal = now;
}

void RectTransform::Place() {
  if (IsDrivenByRootCanvas()) return;
  // Must run before the write below, which would otherwise erase a direct move.
  AdoptTransformMove();
  Transform& transform = GetTransform();
  const Vector2 position = PivotPositionInParent();
  transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
  _placedLocal = position;
  _placed = true;
}

bool RectTransform::IsDrivenByRootCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  return canvas != nullptr && canvas->Enabled() && canvas->IsRootCanvas();
}

void RectTransform::DriveAsRootCanvas(Vector2 size) {
  // Equal anchors take nothing from a parent, so the size is exactly the one given.
  _anchorMin = {0, 0};
  _anchorMax = {0, 0};
  _pivot = {0.5f, 0.5f};
  _sizeDelta = size;
  _anchoredPosition = {0, 0};
  // Keeps the Transform's position under the canvas from being read as a direct move.
  _placed = false;
}

}  // namespace Engine
