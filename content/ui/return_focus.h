#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
}

namespace Content {

/// Gives the focus back, when a menu opens again, to the control the player left it by (the
/// Settings button after coming back from the settings), instead of its first control.
class ReturnFocus : public Engine::Component {
 public:
  /// The control that led away from the menu; set when it is pressed.
  Engine::Ref<Engine::SceneObject> LeftBy;

  /// Selects `LeftBy` when it is on the screen, once; bound to the menu's opening.
  void Restore();
};

}  // namespace Content
