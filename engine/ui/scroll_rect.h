#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/events/listener_subscription.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class RectTransform;
class Scrollbar;

enum class MovementType {
  /// The content may be dragged anywhere.
  Unrestricted,
  /// The content never leaves the viewport's edges.
  Clamped,
};

/// A viewport onto larger content, scrolled by dragging the content or through linked scrollbars.
/// The content is a direct child of the viewport (by default the scroll rect's own rectangle).
/// Normalized positions run from 0 (content's left or bottom edge in view) to 1 (its right or top
/// edge in view). The view is brought up to date when it is scrolled and after each frame's
/// `onLateFrame`, which keeps the scrollbars' size and value in line with the content.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  ScrollRect() = default;
  /// A copy has the same settings; it links to its scrollbars when it is enabled.
  ScrollRect(const ScrollRect& other);

  /// Raised with the normalized position whenever the content moved.
  BoundEvent<Vector2> OnValueChanged;

  RectTransform* Content() const;
  void SetContent(RectTransform* content);
  /// The rectangle the content shows through; null means the scroll rect's own.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  Engine::MovementType MovementType() const { return _movementType; }
  void SetMovementType(Engine::MovementType type) { _movementType = type; }
  Scrollbar* HorizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* VerticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* scrollbar);

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void onCreate() override;
  void onReset() override;
  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

 private:
  struct Bounds2 {
    Vector2 Min{0, 0};
    Vector2 Max{0, 0};
    Vector2 Size() const { return Max - Min; }
  };

  const RectTransform* ViewRect() const;
  Bounds2 ViewBounds() const;
  /// The content's rectangle in the viewport's space, grown to at least the view's size about
  /// the content's pivot.
  Bounds2 ContentBounds() const;
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float position);
  /// How far the content must move to stay within the view after moving by `delta`.
  Vector2 ClampingOffset(Vector2 delta) const;
  /// Clamps, updates the scrollbars and reports a move.
  void Refresh();
  void UpdateScrollbars();
  void LinkScrollbars();
  void UnlinkScrollbars();
  bool MayDrag(const PointerEventData& eventData) const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  Engine::MovementType _movementType = Engine::MovementType::Clamped;
  Ref<Scrollbar> _horizontalScrollbar;
  Ref<Scrollbar> _verticalScrollbar;

  // Drag and report state: never copied.
  bool _dragging = false;
  Vector2 _pointerStart{0, 0};
  Vector2 _contentStart{0, 0};
  std::optional<Vector2> _reportedPosition;
  ListenerSubscription _horizontalListener;
  ListenerSubscription _verticalListener;
};

}  // namespace Engine
