#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class Dropdown;
class Image;
class TextLabel;
class Toggle;

/// One row of an open dropdown list: the parts of the row that show an option, and the row's
/// share in the list's behaviour (the pointer over a row selects it; cancel closes the list).
/// The dropdown puts one on the item of its template and fills each copied row through it.
class DropdownItem final : public Component, public IPointerEnterHandler, public ICancelHandler {
 public:
  DropdownItem() = default;
  DropdownItem(const DropdownItem&) = default;

  Ref<TextLabel> ItemText;
  Ref<Engine::Image> ItemImage;
  Ref<Engine::Toggle> ItemToggle;
  /// The dropdown whose list the row belongs to.
  Ref<Engine::Dropdown> Owner;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;
};

}  // namespace Engine
