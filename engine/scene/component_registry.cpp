#include "engine/scene/component_registry.h"

#include <cstdint>
#include <map>

#include "engine/scene/component.h"

namespace Engine {
namespace {

std::map<std::uint64_t, Component*>& Components() {
  static std::map<std::uint64_t, Component*> components;
  return components;
}

}  // namespace

void ComponentRegistry::Add(Component& component) { Components().emplace(component.CreationNumber(), &component); }

void ComponentRegistry::Remove(Component& component) { Components().erase(component.CreationNumber()); }

std::vector<Component*> ComponentRegistry::Snapshot() {
  std::vector<Component*> components;
  components.reserve(Components().size());
  for (const auto& entry : Components()) components.push_back(entry.second);
  return components;
}

void ComponentRegistry::Clear() { Components().clear(); }

}  // namespace Engine
