/*
 * Hands links to the platform and finds the names AsString prints for engine objects.
 */
#include "framework/utils.h"

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

bool Utils::OpenURL(std::string_view url) { return Engine::Platform::OpenLink(url); }

std::string Utils::ObjectName(const Engine::Object* object) {
  if (object == nullptr) return {};
  // Tested before the general case, since a component is an Object too.
  if (const auto* component = dynamic_cast<const Engine::Component*>(object)) return component->GetSceneObject().Name();
  return object->Name();
}

}  // namespace Orvane
