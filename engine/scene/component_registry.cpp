#include "engine/scene/component_registry.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace Engine {
namespace {

/// Components added while a walk runs wait here, so that the walked list never moves under it.
std::vector<Component*>& Arrivals() {
  static std::vector<Component*> arrivals;
  return arrivals;
}

int RunningWalks = 0;
/// Removed slots still in the list.
std::size_t Vacancies = 0;

}  // namespace

std::vector<ComponentRegistry::Entry>& ComponentRegistry::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

namespace {

template <class Entries>
auto FindSlot(Entries& entries, std::uint64_t creationNumber) {
  const auto slot =
      std::ranges::lower_bound(entries, creationNumber, {}, [](const auto& e) { return e.CreationNumber; });
  return slot != entries.end() && slot->CreationNumber == creationNumber ? slot : entries.end();
}

}  // namespace

void ComponentRegistry::Add(Component& component) {
  if (RunningWalks > 0) {
    Arrivals().push_back(&component);
    return;
  }
  std::vector<Entry>& entries = Entries();
  const std::uint64_t number = component.CreationNumber();
  // Components mostly register in the order they were made: then this is an append.
  const auto place = entries.empty() || entries.back().CreationNumber < number
                         ? entries.end()
                         : std::ranges::lower_bound(entries, number, {}, &Entry::CreationNumber);
  entries.insert(place, Entry{number, &component});
}

void ComponentRegistry::Remove(Component& component) {
  std::erase(Arrivals(), &component);
  std::vector<Entry>& entries = Entries();
  const auto slot = FindSlot(entries, component.CreationNumber());
  if (slot == entries.end() || slot->Target != &component) return;
  // The slot stays until no walk runs and enough have gathered: a scene closing removes thousands.
  slot->Target = nullptr;
  ++Vacancies;
  if (RunningWalks == 0 && Vacancies * 2 > entries.size()) Compact();
}

void ComponentRegistry::Compact() {
  std::erase_if(Entries(), [](const Entry& entry) { return entry.Target == nullptr; });
  Vacancies = 0;
}

ComponentRegistry::Walk::Walk() {
  if (RunningWalks++ == 0 && Vacancies > 0) Compact();
  Count = Entries().size();
}

ComponentRegistry::Walk::~Walk() {
  if (--RunningWalks > 0) return;
  // Arrivals join in creation order, as if each had been added with no walk running.
  std::vector<Component*> arrivals;
  arrivals.swap(Arrivals());
  for (Component* component : arrivals) Add(*component);
}

void ComponentRegistry::Clear() {
  Entries().clear();
  Arrivals().clear();
  Vacancies = 0;
}

}  // namespace Engine
