#pragma once

#include "engine/events/bound_event.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Orvane::UI {

/// An on-screen control that acts while it is held, such as a fire button under a thumb: it
/// raises `OnPressed` when a pointer goes down on it and `OnReleased` when that press ends, by a
/// pointer going up or by the control being disabled while held.
class HoldButton : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  Engine::BoundEvent<> OnPressed;
  Engine::BoundEvent<> OnReleased;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void onDisable() override;

 private:
  void Release();

  bool _held = false;
};

}  // namespace Orvane::UI
