#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The components of live scenes that have had `onCreate`, in creation order: the order in which
/// the frame loop calls their per-frame hooks. The lists are flat and kept sorted as they change,
/// so a walk costs no copy; hooks may add and destroy components while it runs. Beside the list of
/// all, each frame hook has a list of only the components whose type overrides it, so that the
/// frame does not call the empty default hooks of the rest.
class ComponentRegistry {
 public:
  static void Add(Component& component);
  static void Remove(Component& component);

  /// Calls `visit` on every component registered when the walk began, in creation order. A
  /// component removed during the walk is not visited from then on; one added during the walk is
  /// left for the next walk. Walks may nest (a hook may start one).
  template <class Visit>
  static void ForEach(Visit visit) {
    WalkList(All(), visit);
  }
  /// The walk above less the components whose type leaves `hook` empty: the others in the same
  /// order, with the same handling of changes during the walk.
  template <class Visit>
  static void ForEachWith(FrameHook hook, Visit visit) {
    WalkList(HookLists()[static_cast<std::size_t>(hook)], visit);
  }

  static void Clear();

 private:
  struct Entry {
    std::uint64_t CreationNumber;
    /// Null once removed; the slot goes when no walk runs.
    Component* Target;
  };

  /// Components in creation order.
  struct List {
    void Insert(Component& component);
    void Erase(const Component& component);
    /// Drops the removed slots; only while no walk runs.
    void Compact();

    std::vector<Entry> Entries;
    /// Removed slots still in the list.
    std::size_t Vacancies = 0;
  };

  /// Marks a walk of `list` as running for its lifetime; `Count` is the length it walks.
  struct Walk {
    explicit Walk(List& list);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    std::size_t Count = 0;
  };

  template <class Visit>
  static void WalkList(List& list, Visit& visit) {
    const Walk walk(list);
    // Nothing joins the list while a walk runs, so the entries stay where they are.
    const std::vector<Entry>& entries = list.Entries;
    for (std::size_t index = 0; index < walk.Count; ++index) {
      if (Component* component = entries[index].Target) visit(*component);
    }
  }

  static List& All();
  static std::array<List, FrameHookCount>& HookLists();
};

}  // namespace Engine
