#pragma once

#include "engine/events/bound_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A control that raises `OnClick` when clicked with the left button or a touch, or submitted
/// while selected, as long as it is enabled and interactable.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Button() = default;
  Button(const Button&) = default;

  BoundEvent<> OnClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
};

}  // namespace Engine
