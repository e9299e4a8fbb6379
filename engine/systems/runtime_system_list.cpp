/*
 * Holds one global pointer to the current list and edits a list's entries, which are plain
 * addresses kept in the order they were added.
 */
#include "engine/systems/runtime_system_list.h"

#include <algorithm>

namespace Engine {
namespace {

RuntimeSystemList* CurrentList = nullptr;

}  // namespace

RuntimeSystemList* RuntimeSystemList::Current() { return CurrentList; }

void RuntimeSystemList::SetCurrent(RuntimeSystemList* list) { CurrentList = list; }

void RuntimeSystemList::Add(RuntimeSystem& system) { _systems.push_back(&system); }

// Does nothing when the system is not in the list.
void RuntimeSystemList::Remove(RuntimeSystem& system) { std::erase(_systems, &system); }

}  // namespace Engine
