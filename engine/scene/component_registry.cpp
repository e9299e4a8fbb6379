#include "engine/scene/component_registry.h"

#include <algorithm>

#include "engine/scene/component_hooks.h"

namespace Engine {
namespace {

/// Components added while a walk runs wait here, so that no walked list moves under a walk.
std::vector<Component*>& Arrivals() {
  static std::vector<Component*> arrivals;
  return arrivals;
}

int RunningWalks = 0;

template <class Entries>
auto FindSlot(Entries& entries, std::uint64_t creationNumber) {
  const auto slot =
      std::ranges::lower_bound(entries, creationNumber, {}, [](const auto& e) { return e.CreationNumber; });
  return slot != entries.end() && slot->CreationNumber == creationNumber ? slot : entries.end();
}

}  // namespace

ComponentRegistry::List& ComponentRegistry::All() {
  static List all;
  return all;
}

std::array<ComponentRegistry::List, FrameHookCount>& ComponentRegistry::HookLists() {
  static std::array<List, FrameHookCount> lists;
  return lists;
}

void ComponentRegistry::List::Insert(Component& component) {
  const std::uint64_t number = component.CreationNumber();
  // Components mostly register in the order they were made: then this is an append.
  const auto place = Entries.empty() || Entries.back().CreationNumber < number
                         ? Entries.end()
                         : std::ranges::lower_bound(Entries, number, {}, &Entry::CreationNumber);
  Entries.insert(place, Entry{number, &component});
}

void ComponentRegistry::List::Erase(const Component& component) {
  const auto slot = FindSlot(Entries, component.CreationNumber());
  if (slot == Entries.end() || slot->Target != &component) return;
  // The slot stays until no walk runs and enough have gathered: a scene closing removes thousands.
  slot->Target = nullptr;
  ++Vacancies;
  if (RunningWalks == 0 && Vacancies * 2 > Entries.size()) Compact();
}

void ComponentRegistry::List::Compact() {
  std::erase_if(Entries, [](const Entry& entry) { return entry.Target == nullptr; });
  Vacancies = 0;
}

void ComponentRegistry::Add(Component& component) {
  if (RunningWalks > 0) {
    Arrivals().push_back(&component);
    return;
  }
  All().Insert(component);
  for (int hook = 0; hook < FrameHookCount; ++hook) {
    if (ComponentHooks::Overrides(component, static_cast<FrameHook>(hook))) HookLists()[hook].Insert(component);
  }
}

void ComponentRegistry::Remove(Component& component) {
  std::erase(Arrivals(), &component);
  All().Erase(component);
  for (int hook = 0; hook < FrameHookCount; ++hook) {
    if (ComponentHooks::Overrides(component, static_cast<FrameHook>(hook))) HookLists()[hook].Erase(component);
  }
}

ComponentRegistry::Walk::Walk(List& list) {
  if (RunningWalks++ == 0 && list.Vacancies > 0) list.Compact();
  Count = list.Entries.size();
}

ComponentRegistry::Walk::~Walk() {
  if (--RunningWalks > 0) return;
  // Arrivals join in creation order, as if each had been added with no walk running.
  std::vector<Component*> arrivals;
  arrivals.swap(Arrivals());
  for (Component* component : arrivals) Add(*component);
}

void ComponentRegistry::Clear() {
  All() = {};
  HookLists() = {};
  Arrivals().clear();
}

}  // namespace Engine
