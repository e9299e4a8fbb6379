/*
 * Looks up the selectable at creation and hands its scene object to the current event system on
 * each enable; if either is missing, the selection stays as it was.
 */
#include "framework/ui/select_this_on_enable.h"

#include "engine/ui/event_system.h"

namespace Orvane::UI {

void SelectThisOnEnable::onCreate() { _selectable = GetComponent<Engine::Selectable>(); }

void SelectThisOnEnable::onEnable() {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  if (events != nullptr && _selectable) events->SetSelectedGameObject(&_selectable->GetSceneObject());
}

}  // namespace Orvane::UI
