/*
 * Watches the dropdown once per frame and switches the key group only when the list has opened or
 * closed since the last switch.
 */
#include "gameplay/ui/dropdown_list_keys.h"

namespace TheGame::UI {

using Orvane::Inputs::InputHandlersGroup;

void DropdownListKeys::onLateFrame() {
  const bool open = Dropdown && Dropdown->IsExpanded();
  if (open == _holding) return;
  if (!open) return Release();
  InputHandlersGroup* keys = GetComponent<InputHandlersGroup>();
  // `_holding` stays false without a group, so the next frame tries again.
  if (keys == nullptr) return;
  keys->ReactivatePrevious = true;
  keys->ActivateGroup();
  _holding = true;
}

void DropdownListKeys::onDisable() { Release(); }

void DropdownListKeys::Release() {
  if (!_holding) return;
  _holding = false;
  if (InputHandlersGroup* keys = GetComponent<InputHandlersGroup>()) keys->DeactivateGroup();
}

}  // namespace TheGame::UI
