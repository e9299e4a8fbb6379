#pragma once

#include <algorithm>
#include <vector>

#include "engine/events/listener_handle.h"

namespace Engine::Detail {

/// What a subscription asks of the list it joined. The list keeps its listeners in a table it
/// shares with its subscriptions (they hold it weakly), so a subscription can tell when the list
/// is gone instead of reaching into freed memory.
class ListenerRemover {
 public:
  virtual ~ListenerRemover() = default;
  /// Takes away the listener added under `handle`; returns whether it was there.
  virtual bool Remove(ListenerHandle handle) = 0;
  virtual bool Contains(ListenerHandle handle) const = 0;
};

/// The run-time listeners of one event or callback list, in the order added. `Entry` has a
/// `Handle` field.
template <class Entry>
class ListenerTable final : public ListenerRemover {
 public:
  std::vector<Entry> Entries;

  bool Remove(ListenerHandle handle) override {
    const auto found =
        std::find_if(Entries.begin(), Entries.end(), [&](const Entry& entry) { return entry.Handle == handle; });
    if (found == Entries.end()) return false;
    Entries.erase(found);
    return true;
  }
  bool Contains(ListenerHandle handle) const override {
    return std::any_of(Entries.begin(), Entries.end(), [&](const Entry& entry) { return entry.Handle == handle; });
  }
};

}  // namespace Engine::Detail
