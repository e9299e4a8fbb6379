#pragma once

#include "engine/events/bound_event.h"
#include "engine/scene/component.h"

/// A scene action that a `Raycaster` triggers when its ray lands near one of this object's
/// colliders (or the colliders of its children).
class RayAction : public Engine::Component {
 public:
  /// What the action does, as content binds it.
  Engine::SimpleEvent Action;

  void ActionEvent();
};
