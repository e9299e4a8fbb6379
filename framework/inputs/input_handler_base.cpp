/*
 * Gates the per-frame reading of an input source behind a cached device flag. `onCreate` joins a
 * preset group and listens for input type changes, `onStart` can take a group from the ancestors
 * and sets the flag, and `onFrame` reads the source only while the flag is set.
 */
#include "framework/inputs/input_handler_base.h"

#include "engine/scene/scene_object.h"
#include "framework/inputs/input_handlers_group.h"

namespace Orvane::Inputs {

// A copy is registered nowhere yet: it subscribes at its own `onCreate`.
InputHandlerBase::InputHandlerBase(const InputHandlerBase& other)
    : Component(other),
      HandlersGroup(other.HandlersGroup),
      SearchGroupInParentOnStart(other.SearchGroupInParentOnStart),
      InputDevice(other.InputDevice) {}

void InputHandlerBase::onCreate() {
  if (InputHandlersGroup* group = HandlersGroup.Get()) group->RegisterHandler(this);
  _inputTypeListener = ApplicationSettingsBase::Instance().OnCurrentInputTypeChange.Subscribe(
      [self = Engine::Ref<InputHandlerBase>(this)](InputType oldVal, InputType newVal) {
        if (InputHandlerBase* handler = self.Get()) handler->OnCurrentInputTypeChange(oldVal, newVal);
      });
}

void InputHandlerBase::onStart() {
  if (SearchGroupInParentOnStart) {
    HandlersGroup = GetComponentInParent<InputHandlersGroup>();
    // `RegisterHandler` ignores a handler it already holds, so finding the group joined in
    // `onCreate` changes nothing.
    if (InputHandlersGroup* group = HandlersGroup.Get()) group->RegisterHandler(this);
  }
  // The listener hears only of changes, so the type already in force has to be read here.
  _inputDeviceIsSelectedInSettings = CheckDevice(ApplicationSettingsBase::Instance().CurrentInputType());
}

void InputHandlerBase::onFrame() {
  if (_inputDeviceIsSelectedInSettings) UpdateInput();
}

void InputHandlerBase::onDestroy() {
  if (InputHandlersGroup* group = HandlersGroup.Get()) group->UnregisterHandler(this);
  HandlersGroup = nullptr;
}

bool InputHandlerBase::CheckDevice(InputType val) const {
  // `Undefined` on either side matches: a `Controller` handler runs for `Controller` and
  // `Undefined`, but not for `Touchscreen`.
  return InputDevice == InputType::Undefined || val == InputType::Undefined || val == InputDevice;
}

void InputHandlerBase::OnCurrentInputTypeChange(InputType /*oldVal*/, InputType newVal) {
  _inputDeviceIsSelectedInSettings = CheckDevice(newVal);
}

}  // namespace Orvane::Inputs
