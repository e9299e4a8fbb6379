/*
 * Scrolls a content rectangle behind a view rectangle by changing the content's anchored position.
 * Drags, scrollbars and the normalized setters all end in Refresh, which clamps the content,
 * updates the bars and reports a changed position. The bounds used for this are measured in the
 * view's local space. The view is the viewport if one is set, else the object's own rectangle.
 * Refresh also runs each late frame, so moves and size changes made elsewhere are picked up.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace Engine {
namespace {

/// Moves smaller than this (in canvas units) are rounding, not scrolling.
constexpr float Slack = 0.001f;

}  // namespace

// Drag state, reported position and scrollbar listeners are left out: they belong to the source,
// whose listeners capture its `this`. The copy subscribes on its own when it is enabled.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      OnValueChanged(other.OnValueChanged),
      _content(other._content),
      _viewport(other._viewport),
      _horizontal(other._horizontal),
      _vertical(other._vertical),
      _movementType(other._movementType),
      _horizontalScrollbar(other._horizontalScrollbar),
      _verticalScrollbar(other._verticalScrollbar) {}

RectTransform* ScrollRect::Content() const { return _content.Get(); }

void ScrollRect::SetContent(RectTransform* content) {
  _content = content;
  // Without this, the new content's position would be compared with the old content's and reported
  // as scrolling.
  _reportedPosition.reset();
  Refresh();
}

RectTransform* ScrollRect::Viewport() const { return _viewport.Get(); }

void ScrollRect::SetViewport(RectTransform* viewport) {
  _viewport = viewport;
  Refresh();
}

Scrollbar* ScrollRect::HorizontalScrollbar() const { return _horizontalScrollbar.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  // Unlinking drops both listeners, so both bars are linked again below. While disabled none are
  // linked; onEnable does it later.
  UnlinkScrollbars();
  _horizontalScrollbar = scrollbar;
  if (IsActiveAndEnabled()) LinkScrollbars();
  Refresh();
}

Scrollbar* ScrollRect::VerticalScrollbar() const { return _verticalScrollbar.Get(); }

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  UnlinkScrollbars();
  _verticalScrollbar = scrollbar;
  if (IsActiveAndEnabled()) LinkScrollbars();
  Refresh();
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAlong(0, position.x);
  SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }

void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  // From the press, so that the content stays under the pointer once the drag threshold is passed.
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.PressPosition,
                                                                              eventData.PressEventCamera());
  if (!local) return;
  _pointerStart = *local;
  _contentStart = _content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  // Checked on each event, since the content may be gone or the component disabled since the drag
  // began.
  if (!_dragging || !MayDrag(eventData)) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.Position,
                                                                              eventData.PressEventCamera());
  if (!local) return;
  RectTransform& content = *_content;
  const Vector2 current = content.AnchoredPosition();
  // Measured from the start of the drag, not from the last event. A pointer dragged 30 units past
  // the limit must come back those 30 before the content follows again.
  Vector2 position = _contentStart + (*local - _pointerStart);
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  // ClampingOffset measures the content where it is now, so it needs the step from the current
  // position, not the target.
  position += ClampingOffset(position - current);
  content.SetAnchoredPosition(position);
  Refresh();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.Button == PointerButton::Left) _dragging = false;
}

void ScrollRect::onCreate() { RectTransform::Require(GetSceneObject()); }

void ScrollRect::onReset() { RectTransform::Require(GetSceneObject()); }

void ScrollRect::onEnable() {
  LinkScrollbars();
  // The Refresh below then only records the position, so moves made while disabled are not
  // reported.
  _reportedPosition.reset();
  Refresh();
}

void ScrollRect::onDisable() {
  UnlinkScrollbars();
  _dragging = false;
}

void ScrollRect::onLateFrame() { Refresh(); }

const RectTransform* ScrollRect::ViewRect() const {
  if (const RectTransform* viewport = _viewport.Get()) return viewport;
  return GetComponent<RectTransform>();
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
  const RectTransform* view = ViewRect();
  if (view == nullptr) return {};
  const Rect rect = view->Rect();
  return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
  const RectTransform* view = ViewRect();
  const RectTransform* content = _content.Get();
  if (view == nullptr || content == nullptr) return {};
  // Starts inverted, so the first corner sets both limits. Taking the extremes of all four corners
  // also covers content rotated against the view.
  Bounds2 bounds{Vector2(INFINITY), Vector2(-INFINITY)};
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 local = view->GetTransform().InverseTransformPoint(corner);
    bounds.Min = glm::min(bounds.Min, Vector2(local.x, local.y));
    bounds.Max = glm::max(bounds.Max, Vector2(local.x, local.y));
  }
  // Content smaller than the view behaves as if it filled the view, placed by its pivot.
  const Vector2 viewSize = ViewBounds().Size();
  Vector2 size = bounds.Size();
  Vector2 center = (bounds.Min + bounds.Max) / 2.0f;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewSize[axis] - size[axis];
    if (excess <= 0) continue;
    // Extends the bounds away from the pivot. Content from 0 to 60 with pivot 0 in a view 100 wide
    // becomes 0 to 100; with pivot 1 it becomes -40 to 60.
    center[axis] -= excess * (content->Pivot()[axis] - 0.5f);
    size[axis] = viewSize[axis];
  }
  return {center - size / 2.0f, center + size / 2.0f};
}

float ScrollRect::NormalizedAlong(int axis) const {
  const Bounds2 view = ViewBounds();
  const Bounds2 content = ContentBounds();
  const float hidden = content.Size()[axis] - view.Size()[axis];
  // With nothing hidden the division below has no meaning, so the result is one end or the other.
  if (hidden <= Slack) return view.Min[axis] > content.Min[axis] + Slack ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -50 to 250 hides 200, which gives 50 / 200 = 0.25.
  return (view.Min[axis] - content.Min[axis]) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float position) {
  RectTransform* content = _content.Get();
  if (content == nullptr || ViewRect() == nullptr || std::isnan(position)) return;
  const Bounds2 view = ViewBounds();
  const Bounds2 bounds = ContentBounds();
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  // The inverse of NormalizedAlong: 0.25 with 200 hidden wants the content's lower edge 50 below
  // the view's. Positions outside 0 to 1 are not limited here; the clamping in Refresh pulls them
  // back where it applies.
  const float wantedMin = view.Min[axis] - position * hidden;
  const float move = wantedMin - bounds.Min[axis];
  if (std::abs(move) <= Slack) return;
  Vector2 anchored = content->AnchoredPosition();
  // The move is in view space but is added to a position in the space of the content's parent,
  // which presumes equal scale and rotation in both.
  anchored[axis] += move;
  content->SetAnchoredPosition(anchored);
  Refresh();
}

// Returns the correction to add to a step of `delta` so that no gap opens between content and view
// edges. For a view from 0 to 100 and content from -50 to 250, a step of 70 would put the lower
// edge at 20, so the offset is -20.
Vector2 ScrollRect::ClampingOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (_movementType == Engine::MovementType::Unrestricted) return offset;
  const Bounds2 view = ViewBounds();
  const Bounds2 content = ContentBounds();
  const bool free[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!free[axis]) continue;
    const float min = content.Min[axis] + delta[axis];
    const float max = content.Max[axis] + delta[axis];
    if (view.Min[axis] - min < -Slack) {
      offset[axis] = view.Min[axis] - min;
    } else if (view.Max[axis] - max > Slack) {
      offset[axis] = view.Max[axis] - max;
    }
  }
  return offset;
}

void ScrollRect::Refresh() {
  RectTransform* content = _content.Get();
  if (content == nullptr || ViewRect() == nullptr) return;
  if (const Vector2 offset = ClampingOffset({0, 0}); offset != Vector2(0, 0))
    content->SetAnchoredPosition(content->AnchoredPosition() + offset);
  UpdateScrollbars();
  const Vector2 position = content->AnchoredPosition();
  const bool moved = _reportedPosition && *_reportedPosition != position;
  // Stored before the listeners run, because one that scrolls again re-enters Refresh and must be
  // compared with this position.
  _reportedPosition = position;
  if (moved) OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
  const Bounds2 view = ViewBounds();
  const Bounds2 content = ContentBounds();
  Scrollbar* bars[2] = {_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[axis];
    if (bar == nullptr) continue;
    const float contentSize = content.Size()[axis];
    // The handle shows the visible share: a view of 100 over content of 300 gives a third. A zero
    // content size gives a full bar instead of a division by zero.
    bar->SetSize(contentSize > 0 ? std::clamp(view.Size()[axis] / contentSize, 0.0f, 1.0f) : 1.0f);
    // Set without notifying, since the bar's OnValueChanged leads back to SetNormalizedAlong and
    // Refresh.
    bar->SetValueWithoutNotify(NormalizedAlong(axis));
  }
}

// The listeners capture `this`, so onDisable has to drop them through UnlinkScrollbars.
void ScrollRect::LinkScrollbars() {
  if (Scrollbar* bar = _horizontalScrollbar.Get())
    _horizontalListener =
        bar->OnValueChanged.Subscribe(this, [this](float value) { SetHorizontalNormalizedPosition(value); });
  if (Scrollbar* bar = _verticalScrollbar.Get())
    _verticalListener =
        bar->OnValueChanged.Subscribe(this, [this](float value) { SetVerticalNormalizedPosition(value); });
}

void ScrollRect::UnlinkScrollbars() {
  _horizontalListener.Reset();
  _verticalListener.Reset();
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const {
  return eventData.Button == PointerButton::Left && IsActiveAndEnabled() && _content && ViewRect() != nullptr;
}

}  // namespace Engine
