/*
 * Keeps the enabled actions in one process-wide map from registration number to action, without
 * owning them. Numbers only grow, so the map's key order is the order of enabling.
 */
#include "engine/input/enabled_actions.h"

#include <map>
#include <vector>

#include "engine/input/input_action.h"

namespace Engine {
namespace {

struct Registry {
  // Starts at 1 because InputAction reads a registration of 0 as disabled.
  std::uint64_t Next = 1;
  std::map<std::uint64_t, InputAction*> Actions;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::uint64_t EnabledActions::Add(InputAction& action) {
  Registry& registry = TheRegistry();
  const std::uint64_t registration = registry.Next++;
  registry.Actions.emplace(registration, &action);
  return registration;
}

void EnabledActions::Remove(std::uint64_t registration) { TheRegistry().Actions.erase(registration); }

bool EnabledActions::Contains(std::uint64_t registration) { return TheRegistry().Actions.contains(registration); }

void EnabledActions::UpdateAll(const InputState& state) {
  // Callbacks may add or erase entries during the walk, so it runs over copied numbers. If action
  // 3 disables action 4, the lookup of 4 fails and its pointer is never followed.
  std::vector<std::uint64_t> registrations;
  for (const auto& entry : TheRegistry().Actions) registrations.push_back(entry.first);
  for (std::uint64_t registration : registrations) {
    auto found = TheRegistry().Actions.find(registration);
    if (found != TheRegistry().Actions.end()) found->second->Update(state);
  }
}

}  // namespace Engine
