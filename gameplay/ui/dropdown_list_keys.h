#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/dropdown.h"
#include "framework/inputs/input_handlers_group.h"

namespace TheGame::UI {

/// While the dropdown's list is open, the key group on this object (one without keys of its own)
/// is the active one, so the keys of the menu around the dropdown are silent: Escape and the
/// controller's B close only the list. The switch happens after the frame's input, so the frame that
/// closes the list does not also hand its key to the menu. Needs an InputHandlersGroup on the same
/// object.
class DropdownListKeys : public Engine::Component {
 public:
  DropdownListKeys() = default;
  /// A copy starts with its list closed.
  DropdownListKeys(const DropdownListKeys& other) : Component(other), Dropdown(other.Dropdown) {}

  Engine::Ref<Engine::Dropdown> Dropdown;

 protected:
  void onLateFrame() override;
  void onDisable() override;

 private:
  void Release();

  bool _holding = false;
};

}  // namespace TheGame::UI
