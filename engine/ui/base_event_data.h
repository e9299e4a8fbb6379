#pragma once

namespace Engine {

class EventSystem;
class SceneObject;

/// What every UI event carries. Event data is transient: handlers must not keep a reference to it.
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem& system) : _system(&system) {}
  virtual ~BaseEventData() = default;

  EventSystem& System() const { return *_system; }
  /// The event system's selected object; setting it selects through the event system.
  SceneObject* SelectedObject() const;
  void SetSelectedObject(SceneObject* object);

 private:
  EventSystem* _system;
};

}  // namespace Engine
