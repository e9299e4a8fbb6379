#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Content {

/// Shows a frame around a control while it has the keyboard and controller focus, so that a player
/// moving with the arrows or the stick always sees where they are.
class FocusOutline : public Engine::Component, public Engine::ISelectHandler, public Engine::IDeselectHandler {
 public:
  /// The frame shown while focused.
  Engine::Ref<Engine::SceneObject> Outline;

  void OnSelect(Engine::BaseEventData& eventData) override;
  void OnDeselect(Engine::BaseEventData& eventData) override;

 protected:
  /// A control shown again (its menu reopened) shows the frame if it still has the focus.
  void onEnable() override;

 private:
  void Show(bool shown);
};

/// Adds a gold frame just outside the control's rectangle and the `FocusOutline` that shows it.
FocusOutline& AddFocusOutline(Engine::RectTransform& control);

}  // namespace Content
