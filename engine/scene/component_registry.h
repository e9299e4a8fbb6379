#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// The components of live scenes that have had `onCreate`, in creation order: the order in which
/// the frame loop calls their per-frame hooks. The list is flat and kept sorted as it changes, so
/// a walk costs no copy; hooks may add and destroy components while it runs.
class ComponentRegistry {
 public:
  static void Add(Component& component);
  static void Remove(Component& component);

  /// Calls `visit` on every component registered when the walk began, in creation order. A
  /// component removed during the walk is not visited from then on; one added during the walk is
  /// left for the next walk. Walks may nest (a hook may start one).
  template <class Visit>
  static void ForEach(Visit visit) {
    const Walk walk;
    const std::vector<Entry>& entries = Entries();
    for (std::size_t index = 0; index < walk.Count; ++index) {
      if (Component* component = entries[index].Target) visit(*component);
    }
  }

  static void Clear();

 private:
  struct Entry {
    std::uint64_t CreationNumber;
    /// Null once removed; the slot goes when no walk runs.
    Component* Target;
  };

  /// Marks a walk as running for its lifetime; `Count` is the length it walks.
  struct Walk {
    Walk();
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    std::size_t Count = 0;
  };

  static std::vector<Entry>& Entries();
  /// Drops the removed slots; only while no walk runs.
  static void Compact();
};

}  // namespace Engine
