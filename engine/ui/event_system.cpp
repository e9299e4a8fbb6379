/*
 * Turns pointer, navigation and text calls into handler calls on scene objects. Each feed call
 * opens a DispatchScope, so layout is current and destruction waits; pointer calls then update the
 * PointerEventData kept per id in _pointers, find the element hit, and run hovering before a new
 * press or a drag. Press records which objects hold the press, the click and the drag, and Drag
 * and Release act on those records. Navigation, submit, cancel and text go to _selected. Mouse
 * entries stay in the map between presses, while a touch entry lasts from its down to its up.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <string>

#include "engine/core/destruction_queue.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/math/vector_math.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/ui_raycaster.h"

namespace Engine {
namespace {

/// Presses of the same object closer together than this count up the click count.
constexpr float DoubleClickSeconds = 0.3f;

// Kept in order of enabling, so the last live entry is the current system.
std::vector<Ref<EventSystem>>& EnabledList() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

void CheckPointerId(int pointerId) {
  if (pointerId < PointerEventData::MiddleMouseId)
    throw ArgumentOutOfRangeError("Pointer ids are -1, -2 and -3 for the mouse buttons and 0 and up for touches.");
}

/// The nearest object that is `a` or one of its ancestors and also `b` or one of b's; or null.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b) {
  // For siblings A and B under panel P, the walk from A finds no match at A itself, then meets P
  // on B's chain and returns P. A null argument gives null.
  for (SceneObject* x = a; x != nullptr; x = x->Parent()) {
    for (SceneObject* y = b; y != nullptr; y = y->Parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

/// `from` and its ancestors below `stop`, nearest first.
std::vector<Ref<SceneObject>> ChainBelow(SceneObject* from, const SceneObject* stop) {
  // Holds Refs rather than raw pointers because callers run handlers while going through the
  // chain. A null `stop` takes the chain up to the root.
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* object = from; object != nullptr && object != stop; object = object->Parent())
    chain.emplace_back(object);
  return chain;
}

/// Clears a flag when the scope ends, also by an exception.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
  ~FlagScope() { _flag = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& _flag;
};

}  // namespace

/// Lays out the canvases, and outside a frame holds destruction back until the dispatch is over.
class EventSystem::DispatchScope {
 public:
  // Opens the destruction queue only if it was closed. Inside a frame, or in a feed call made from
  // a handler, the queue is already open and the outer owner does the flushing.
  DispatchScope() {
    Canvas::ForceUpdateCanvases();
    _opened = !DestructionQueue::IsOpen();
    if (_opened) DestructionQueue::SetOpen(true);
  }
  ~DispatchScope() {
    if (!_opened) return;
    // Objects destroyed by handlers go here, after the last handler has returned, so raw pointers
    // held during the dispatch stay usable.
    DestructionQueue::Flush();
    DestructionQueue::SetOpen(false);
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  bool _opened = false;
};

EventSystem::EventSystem(const EventSystem& other)
    : Component(other), _firstSelected(other._firstSelected), _pixelDragThreshold(other._pixelDragThreshold) {}

EventSystem* EventSystem::Current() {
  // Drops entries whose system is gone before back() is read, so a dead one cannot hide an older
  // live one.
  std::erase_if(EnabledList(), [](const Ref<EventSystem>& system) { return !system; });
  return EnabledList().empty() ? nullptr : EnabledList().back().Get();
}

SceneObject* EventSystem::CurrentSelectedGameObject() const { return _selected.Get(); }

SceneObject* EventSystem::FirstSelected() const { return _firstSelected.Get(); }

void EventSystem::SetFirstSelected(SceneObject* object) { _firstSelected = object; }

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData* eventData) {
  // A select or deselect handler that selects again would change _selected halfway through the
  // switch below, so the nested call is turned away and the outer one completes.
  if (_selecting) {
    Log::Error("Attempting to select " + (object != nullptr ? object->Name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  // Selecting the object already selected sends no events; the same holds for clearing an empty
  // selection.
  if (object == _selected.Get()) return;
  FlagScope selecting(_selecting);
  BaseEventData own(*this);
  BaseEventData& data = eventData != nullptr ? *eventData : own;
  ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Assigned between the two calls: deselect handlers still see the old object as selected, select
  // handlers see the new one.
  _selected = object;
  ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  // Hovering is tracked for the mouse in the left button's entry alone, so each negative id is
  // answered from there.
  const PointerEventData* data = PointerData(pointerId < 0 ? PointerEventData::LeftMouseId : pointerId);
  return data != nullptr && data->PointerEnter.IsAlive();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  const auto found = _pointers.find(pointerId);
  return found != _pointers.end() ? &found->second : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  Canvas::ForceUpdateCanvases();
  return UiRaycaster::RaycastAll(screenPoint);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
  CheckPointerId(pointerId);
  DispatchScope scope;
  if (pointerId < 0) {
    // The entry must exist before MoveCursor, which updates only buttons already in the map;
    // otherwise the press would start without a raycast result. The reference survives later
    // insertions because std::map does not move its elements.
    PointerEventData& data = Data(pointerId, position);
    MoveCursor(position);
    // A second down without an up first ends the old press, with its up and end-drag calls.
    if (data.Pressed) Release(data);
    Press(data);
    return;
  }
  // A touch id that is still down is finished completely, with release, exits and removal, so the
  // new press starts from a fresh entry.
  if (const auto held = _pointers.find(pointerId); held != _pointers.end()) {
    Release(held->second);
    HandlePointerExitAndEnter(held->second, nullptr);
    _pointers.erase(held);
  }
  PointerEventData& data = Data(pointerId, position);
  const RaycastResult hit = FirstHit(position);
  SetPosition(data, position, hit);
  HandlePointerExitAndEnter(data, hit.Object.Get());
  Press(data);
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  CheckPointerId(pointerId);
  DispatchScope scope;
  if (pointerId < 0) {
    MoveCursor(position);
  } else if (const auto touch = _pointers.find(pointerId); touch != _pointers.end()) {
    MoveTouch(touch->second, position);
  }
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
  CheckPointerId(pointerId);
  DispatchScope scope;
  if (pointerId < 0) {
    PointerEventData& data = Data(pointerId, position);
    // Moving first brings the raycast up to date, so Release judges the click by where the pointer
    // is let go.
    MoveCursor(position);
    Release(data);
    return;
  }
  const auto touch = _pointers.find(pointerId);
  if (touch == _pointers.end()) return;
  MoveTouch(touch->second, position);
  Release(touch->second);
  // A lifted touch no longer hovers over anything, so its exits are sent before its entry is
  // dropped.
  HandlePointerExitAndEnter(touch->second, nullptr);
  _pointers.erase(touch);
}

void EventSystem::Navigate(MoveDirection direction) {
  DispatchScope scope;
  SceneObject* selected = _selected.Get();
  if (selected == nullptr) {
    // With nothing selected, the first step only establishes a selection; the direction is not
    // used until the next one.
    if (SceneObject* first = _firstSelected.Get()) SetSelectedGameObject(first);
    return;
  }
  AxisEventData data(*this, direction);
  ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(data); });
}

void EventSystem::Submit() {
  DispatchScope scope;
  BaseEventData data(*this);
  ExecuteEvents::Execute<ISubmitHandler>(_selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Cancel() {
  DispatchScope scope;
  BaseEventData data(*this);
  ExecuteEvents::Execute<ICancelHandler>(_selected.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
}

void EventSystem::TextInput(std::string_view text) {
  DispatchScope scope;
  TextEditEventData data(*this, std::string(text), false);
  ExecuteEvents::Execute<ITextEditHandler>(_selected.Get(), [&](ITextEditHandler& h) { h.OnTextEdit(data); });
}

void EventSystem::DeleteBackward() {
  DispatchScope scope;
  // Erasing travels as the same event as typing, with empty text and the flag set to true.
  TextEditEventData data(*this, std::string(), true);
  ExecuteEvents::Execute<ITextEditHandler>(_selected.Get(), [&](ITextEditHandler& h) { h.OnTextEdit(data); });
}

// Appending makes a system that is enabled again the current one.
void EventSystem::onEnable() { EnabledList().emplace_back(this); }

void EventSystem::onDisable() {
  std::erase_if(EnabledList(), [this](const Ref<EventSystem>& system) { return !system || system.Get() == this; });
}

PointerEventData& EventSystem::Data(int pointerId, Vector2 position) {
  // Creates the entry on first use. Its position starts at the given point, so the first
  // SetPosition to that point yields a zero Delta instead of a jump.
  auto [entry, created] = _pointers.try_emplace(pointerId, *this, pointerId);
  if (created) entry->second.Position = position;
  return entry->second;
}

void EventSystem::MoveCursor(Vector2 position) {
  const RaycastResult hit = FirstHit(position);
  // Ensures the left button's entry exists even if only another button has been used, since that
  // entry carries the hover state.
  PointerEventData& cursor = Data(PointerEventData::LeftMouseId, position);
  // Every known button gets its new position before any handler runs; drags come in a second pass,
  // after enter and exit.
  for (int id = PointerEventData::MiddleMouseId; id < 0; ++id) {
    if (const auto button = _pointers.find(id); button != _pointers.end()) SetPosition(button->second, position, hit);
  }
  HandlePointerExitAndEnter(cursor, hit.Object.Get());
  for (int id = PointerEventData::MiddleMouseId; id < 0; ++id) {
    if (const auto button = _pointers.find(id); button != _pointers.end()) Drag(button->second);
  }
}

void EventSystem::MoveTouch(PointerEventData& data, Vector2 position) {
  const RaycastResult hit = FirstHit(position);
  SetPosition(data, position, hit);
  HandlePointerExitAndEnter(data, hit.Object.Get());
  Drag(data);
}

void EventSystem::SetPosition(PointerEventData& data, Vector2 position, const RaycastResult& hit) {
  // Must come before Position is overwritten. From (10, 10) to (14, 7), Delta is (4, -3).
  data.Delta = position - data.Position;
  data.Position = position;
  data.CurrentRaycast = hit;
}

void EventSystem::Press(PointerEventData& data) {
  SceneObject* over = data.CurrentRaycast.Object.Get();
  data.Pressed = true;
  data.EligibleForClick = true;
  data.Delta = {0, 0};
  data.Dragging = false;
  data.UseDragThreshold = true;
  data.PressPosition = data.Position;
  data.PressRaycast = data.CurrentRaycast;
  // Runs before the down handlers, so a control that selects itself on the press is not deselected
  // afterwards.
  DeselectIfSelectionChanged(over, data);

  SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // With no down handler in the hierarchy, the click handler's object holds the press, so it still
  // receives the up call and counts repeated clicks.
  if (pressed == nullptr) pressed = click;
  const float now = Time::UnscaledSeconds();
  // Presses of one object at 1.0 s and 1.2 s are 0.2 s apart and count 2; another at 1.6 s comes
  // 0.4 s later and starts again at 1. Unscaled time keeps this independent of the game's time
  // scale.
  const bool again = pressed != nullptr && pressed == data.LastPress.Get() && now - data.ClickTime < DoubleClickSeconds;
  data.ClickCount = again ? data.ClickCount + 1 : 1;
  data.ClickTime = now;
  data.PointerPress = pressed;
  data.LastPress = pressed;
  data.RawPointerPress = over;
  data.PointerClick = click;

  data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  // Sent before any movement, so a handler can clear UseDragThreshold and have the drag begin
  // without the distance test.
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      data.PointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Calls go out in the order up, click, end drag. Without a press under way it does nothing.
void EventSystem::Release(PointerEventData& data) {
  if (!data.Pressed) return;
  SceneObject* over = data.CurrentRaycast.Object.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(),
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Compares the click handlers found at press and at release, not the elements hit: pressing a
  // button's label and releasing on its icon still clicks the button.
  if (data.EligibleForClick && click != nullptr && data.PointerClick.Get() == click)
    ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  data.Pressed = false;
  data.EligibleForClick = false;
  data.PointerPress = nullptr;
  data.RawPointerPress = nullptr;
  data.PointerClick = nullptr;
  // Dragging and PointerDrag are cleared after this call, so the end-drag handlers can still read
  // them, whereas the press fields are already empty.
  if (data.Dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.Dragging = false;
  data.PointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
  SceneObject* dragged = data.PointerDrag.Get();
  if (!data.Pressed || dragged == nullptr || !data.IsPointerMoving()) return;
  if (!data.Dragging) {
    const float threshold = static_cast<float>(_pixelDragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, an offset of (6, 7) gives 85 <
    // 100 and waits; (6, 8) gives 100 and begins the drag. The distance is measured from the press
    // position, so slow movement adds up.
    if (data.UseDragThreshold && SqrMagnitude(data.Position - data.PressPosition) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.Dragging = true;
  }
  // An object holding both press and drag keeps its press, so releasing over it can still click.
  if (data.PointerPress.Get() != dragged) {
    // The drag takes the press away: no click at the release.
    ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.EligibleForClick = false;
    data.PointerPress = nullptr;
    data.RawPointerPress = nullptr;
  }
  // Reads PointerDrag anew, as the handlers called above receive the data and may have changed it.
  ExecuteEvents::Execute<IDragHandler>(data.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // Covers leaving the UI and a hovered element that no longer exists. In the second case its
  // parents cannot be reached from it, so the exits are taken from the recorded Hovered list.
  if (newEnter == nullptr || !data.PointerEnter) {
    // Taken out of the data first, so the loop does not depend on what handlers do to Hovered.
    const std::vector<Ref<SceneObject>> hovered = std::move(data.Hovered);
    data.Hovered.clear();
    for (const Ref<SceneObject>& object : hovered) {
      ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    if (newEnter == nullptr) {
      data.PointerEnter = nullptr;
      return;
    }
  }
  if (data.PointerEnter.Get() == newEnter) return;
  // Objects containing both the old and the new element get neither exit nor enter: going from A
  // to B inside panel P exits A and enters B, and P stays hovered. After the branch above the old
  // element is null, so everything from newEnter up to the root is entered.
  const SceneObject* common = CommonAncestor(data.PointerEnter.Get(), newEnter);
  for (const Ref<SceneObject>& object : ChainBelow(data.PointerEnter.Get(), common)) {
    std::erase(data.Hovered, object);
    ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Exit handlers above still see the old element here; enter handlers below see the new one.
  data.PointerEnter = newEnter;
  for (const Ref<SceneObject>& object : ChainBelow(newEnter, common)) {
    data.Hovered.push_back(object);
    ExecuteEvents::Execute<IPointerEnterHandler>(object.Get(),
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* over, BaseEventData& eventData) {
  // A press inside the selected control finds that same control and keeps the selection, so no
  // deselect and reselect is sent.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != _selected.Get())
    SetSelectedGameObject(nullptr, &eventData);
}

RaycastResult EventSystem::FirstHit(Vector2 position) const {
  std::vector<RaycastResult> hits = UiRaycaster::RaycastAll(position);
  if (!hits.empty()) return hits.front();
  // A miss is a result with a null Object that still carries the screen position, so callers need
  // no separate case.
  RaycastResult none;
  none.ScreenPosition = position;
  return none;
}

}  // namespace Engine
