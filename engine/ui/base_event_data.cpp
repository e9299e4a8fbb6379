/*
 * The selection is read from and written to the event system; the event keeps no copy.
 */
#include "engine/ui/base_event_data.h"

#include "engine/ui/event_system.h"

namespace Engine {

SceneObject* BaseEventData::SelectedObject() const { return _system->CurrentSelectedGameObject(); }

void BaseEventData::SetSelectedObject(SceneObject* object) { _system->SetSelectedGameObject(object, this); }

}  // namespace Engine
