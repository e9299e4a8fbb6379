#include "content/ui/return_focus.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace Content {

void ReturnFocus::Restore() {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  if (events != nullptr && LeftBy && LeftBy->ActiveInHierarchy()) events->SetSelectedGameObject(LeftBy.Get());
  LeftBy = nullptr;  // once: the menu's next opening starts from its first control again
}

}  // namespace Content
