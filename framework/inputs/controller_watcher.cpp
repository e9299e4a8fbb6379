#include "framework/inputs/controller_watcher.h"

#include "engine/core/unicode_text.h"
#include "engine/input/input.h"
#include "framework/application_settings_base.h"

namespace Orvane::Inputs {

void ControllerWatcher::onStart() { StartRoutine(WatchControllers()); }

Engine::FrameRoutine ControllerWatcher::WatchControllers() {
  while (true) {
    CheckControllers();
    if (Interval > 0.0f) {
      co_await Engine::WaitRealSeconds{Interval};
    } else {
      co_await Engine::NextFrame{};
    }
  }
}

// Walks the slots in order: the first named controller selects `Controller`; an empty slot met
// while `Controller` is selected falls back first (so a later named one selects it again).
void ControllerWatcher::CheckControllers() const {
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  for (const std::string& name : Engine::Input::GetJoystickNames()) {
    const bool usingController = settings.CurrentInputType() == InputType::Controller;
    if (!Engine::IsBlank(name)) {
      if (!usingController) settings.SetCurrentInputType(InputType::Controller);
      return;
    }
    if (usingController) settings.SetCurrentInputType(FallbackType);
  }
}

}  // namespace Orvane::Inputs
