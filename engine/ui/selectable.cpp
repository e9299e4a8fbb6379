/*
 * Keeps a shared list of enabled controls and derives each control's visible state from a few
 * flags: interactable, pointer down, selected and pointer inside. The event handlers change a flag
 * and then call UpdateTransition, which works the state out anew and tints the target graphic.
 * Navigation runs from OnMove through the FindSelectableOn methods to Neighbour, which either
 * returns an assigned control or lets FindSelectable score the listed ones. Enabling adds a
 * control to the list and disabling removes it, so a disabled control cannot be found by the
 * search.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/math/vector_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// One list for all controls, created on first use. It holds Refs rather than plain pointers, so
// entries whose control is gone can be recognised and dropped.
std::vector<Ref<Selectable>>& EnabledList() {
  static std::vector<Ref<Selectable>> selectables;
  return selectables;
}

/// The point where a ray from the centre in `direction` leaves the rectangle.
Vector2 PointOnRectEdge(const Rect& rect, Vector2 direction) {
  // Dividing by the larger component brings it to 1 or -1, so half the size on that axis reaches
  // the edge. For a 100 by 40 rectangle and direction (1, 0.5) the offset from the centre is (50,
  // 10). A zero direction gives the centre, which also avoids dividing by zero.
  const float longest = std::max(std::abs(direction.x), std::abs(direction.y));
  if (longest == 0) return rect.Center();
  return rect.Center() + Scale(rect.Size(), direction / longest * 0.5f);
}

/// A control's point in world space: the centre of its rectangle, or the edge of it towards `localDirection`.
Vector3 WorldPoint(const Selectable& selectable, std::optional<Vector3> localDirection = std::nullopt) {
  const Transform& transform = selectable.GetTransform();
  const RectTransform* rect = selectable.GetComponent<RectTransform>();
  // Without a rectangle there is no edge or centre to use, so the transform's own position stands
  // in and the direction has no effect.
  if (rect == nullptr) return transform.Position();
  const Rect area = rect->Rect();
  const Vector2 local = localDirection ? PointOnRectEdge(area, {localDirection->x, localDirection->y}) : area.Center();
  return transform.TransformPoint({local.x, local.y, 0});
}

}  // namespace

// Copies the settings only. The pointer and selection flags keep their defaults, and the copy is
// not in the enabled list until its own onEnable runs.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      _interactable(other._interactable),
      _transition(other._transition),
      _colors(other._colors),
      _targetGraphic(other._targetGraphic),
      _navigation(other._navigation) {}

std::vector<Selectable*> Selectable::AllSelectables() {
  // Expired entries go first, so the result holds no null pointers. The caller gets a separate
  // vector, which later changes to the list do not alter.
  std::erase_if(EnabledList(), [](const Ref<Selectable>& selectable) { return !selectable; });
  std::vector<Selectable*> selectables;
  for (const Ref<Selectable>& selectable : EnabledList()) selectables.push_back(selectable.Get());
  return selectables;
}

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  EventSystem* system = EventSystem::Current();
  // Only a selection that rests on this very object is cleared; another control's selection is
  // left alone.
  if (!interactable && system != nullptr && system->CurrentSelectedGameObject() == &GetSceneObject())
    system->SetSelectedGameObject(nullptr);
  UpdateTransition(false);
}

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::GroupsAllowInteraction(GetSceneObject());
}

void Selectable::SetTransition(SelectableTransition transition) {
  _transition = transition;
  UpdateTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  UpdateTransition(true);
}

Graphic* Selectable::TargetGraphic() const { return _targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  UpdateTransition(true);
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, and
// one that is also held down shows Pressed. Disabled outranks them all.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
  direction = Normalized(direction);
  // The edge point is worked out in the rectangle's own axes, so the world direction is first
  // turned back by this control's rotation.
  const Vector3 localDirection = glm::inverse(GetTransform().Rotation()) * direction;
  const Vector3 origin = WorldPoint(*this, localDirection);
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* candidate : AllSelectables()) {
    if (candidate == this || !candidate->IsInteractable() || candidate->_navigation.Mode == NavigationMode::None)
      continue;
    const Vector3 toward = WorldPoint(*candidate) - origin;
    const float along = Dot(direction, toward);
    // Leaves out controls behind or exactly beside the origin. It also skips one lying on the
    // origin itself, whose squared distance of 0 would be the divisor below.
    if (along <= 0) continue;
    // Favours controls that lie both close and straight ahead.
    const float score = along / SqrMagnitude(toward);
    // Straight ahead, a control 2 away scores 2 / 4 = 0.5 and one 4 away 4 / 16 = 0.25; one 2
    // ahead and 2 aside also gets 2 / 8 = 0.25. On a tie the control enabled earlier wins, as the
    // comparison is strict.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  return Neighbour(&Engine::Navigation::SelectOnLeft, {-1, 0, 0}, true);
}

Selectable* Selectable::FindSelectableOnRight() const {
  return Neighbour(&Engine::Navigation::SelectOnRight, {1, 0, 0}, true);
}

Selectable* Selectable::FindSelectableOnUp() const {
  return Neighbour(&Engine::Navigation::SelectOnUp, {0, 1, 0}, false);
}

Selectable* Selectable::FindSelectableOnDown() const {
  return Neighbour(&Engine::Navigation::SelectOnDown, {0, -1, 0}, false);
}

// Horizontal and Vertical modes answer only for their own axis, and Explicit returns the assigned
// control, or null, without searching. The remaining cases search along the direction turned by
// this control's rotation, so "left" on a rotated control is its own left.
Selectable* Selectable::Neighbour(Ref<Selectable> Engine::Navigation::*explicitNeighbour, Vector3 localDirection,
                                  bool horizontal) const {
  switch (_navigation.Mode) {
    case NavigationMode::None:
      return nullptr;
    case NavigationMode::Explicit:
      return (_navigation.*explicitNeighbour).Get();
    case NavigationMode::Horizontal:
      if (!horizontal) return nullptr;
      break;
    case NavigationMode::Vertical:
      if (horizontal) return nullptr;
      break;
    case NavigationMode::Automatic:
      break;
  }
  return FindSelectable(GetTransform().Rotation() * localDirection);
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  // Does nothing while the event system is already changing its selection, so a call made during
  // that change does not start another.
  if (system != nullptr && !system->AlreadySelecting()) system->SetSelectedGameObject(&GetSceneObject());
}

void Selectable::OnMove(AxisEventData& eventData) {
  Selectable* target = nullptr;
  switch (eventData.MoveDir) {
    case MoveDirection::Left:
      target = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      target = FindSelectableOnRight();
      break;
    case MoveDirection::Up:
      target = FindSelectableOnUp();
      break;
    case MoveDirection::Down:
      target = FindSelectableOnDown();
      break;
    case MoveDirection::None:
      break;
  }
  // An explicit neighbour comes back unchecked, so it may be inactive or disabled; the selection
  // then stays where it is.
  if (target != nullptr && target->IsActiveAndEnabled()) eventData.SetSelectedObject(&target->GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.Button != PointerButton::Left) return;
  // With navigation mode None the control still shows as pressed but does not take the selection.
  if (IsInteractable() && _navigation.Mode != NavigationMode::None)
    eventData.System().SetSelectedGameObject(&GetSceneObject(), &eventData);
  // Recorded even when the control is not interactable, because IsPressed tests that each time it
  // is asked.
  _pointerDown = true;
  UpdateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.Button != PointerButton::Left) return;
  _pointerDown = false;
  UpdateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  _pointerInside = true;
  UpdateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  _pointerInside = false;
  UpdateTransition(false);
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
  _hasSelection = true;
  UpdateTransition(false);
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
  _hasSelection = false;
  UpdateTransition(false);
}

void Selectable::onCreate() {
  RectTransform::Require(GetSceneObject());
  // A graphic that is already assigned is kept; the one on the same object is only the default.
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::onReset() { onCreate(); }

void Selectable::onEnable() {
  EnabledList().emplace_back(this);
  ClearPointerState();
  const EventSystem* system = EventSystem::Current();
  // Asked of the event system, so that a control enabled on an already selected object shows as
  // selected at once.
  _hasSelection = system != nullptr && system->CurrentSelectedGameObject() == &GetSceneObject();
  UpdateTransition(true);
}

void Selectable::onDisable() {
  std::erase_if(EnabledList(),
                [this](const Ref<Selectable>& selectable) { return !selectable || selectable.Get() == this; });
  ClearPointerState();
  _hasSelection = false;
  // Runs after the flags are cleared, so the state left on the graphic is Normal or Disabled.
  UpdateTransition(true);
}

void Selectable::onLateFrame() {
  if (CurrentSelectionState() != _shownState) UpdateTransition(false);
}

bool Selectable::IsPressed() const { return IsActiveAndEnabled() && IsInteractable() && _pointerDown; }

void Selectable::UpdateTransition(bool instant) {
  // Stored before the early return, so that onLateFrame does not see a difference every frame when
  // there is nothing to tint.
  _shownState = CurrentSelectionState();
  Graphic* target = _targetGraphic.Get();
  if (_transition != SelectableTransition::ColorTint || target == nullptr) return;
  Color tint = _colors.NormalColor;
  switch (_shownState) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = _colors.HighlightedColor;
      break;
    case SelectionState::Pressed:
      tint = _colors.PressedColor;
      break;
    case SelectionState::Selected:
      tint = _colors.SelectedColor;
      break;
    case SelectionState::Disabled:
      tint = _colors.DisabledColor;
      break;
  }
  target->CrossFadeColor(tint * _colors.ColorMultiplier, instant ? 0 : _colors.FadeDuration, true);
}

void Selectable::ClearPointerState() {
  _pointerInside = false;
  _pointerDown = false;
}

}  // namespace Engine
