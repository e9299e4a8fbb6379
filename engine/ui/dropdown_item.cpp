/*
 * Makes the row under the pointer the selected object, so that a later cancel reaches it and
 * closes the owner's list.
 */
#include "engine/ui/dropdown_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"

namespace Engine {

void DropdownItem::OnPointerEnter(PointerEventData& eventData) {
  eventData.System().SetSelectedGameObject(&GetSceneObject(), &eventData);
}

void DropdownItem::OnCancel(BaseEventData& /*eventData*/) {
  if (Dropdown* dropdown = Owner.Get()) dropdown->Hide();
}

}  // namespace Engine
