#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Identifies one added callback or listener; zero is "none".
struct ListenerHandle {
  std::uint64_t Id = 0;
  explicit operator bool() const { return Id != 0; }
  friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

namespace Detail {
std::uint64_t NextListenerId();
}

/// A plain multicast list of callbacks (the change callbacks of data assets). `Remove` takes away
/// exactly the callback that `Add` returned the handle for. `Invoke` calls a snapshot, in the order
/// added, so callbacks may add and remove others while it runs.
template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerHandle Add(Callback callback) {
    ListenerHandle handle{Detail::NextListenerId()};
    _entries.push_back({handle, std::move(callback)});
    return handle;
  }

  /// Returns whether the handle was present.
  bool Remove(ListenerHandle handle) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Handle == handle; });
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
  }

  bool HasListeners() const { return !_entries.empty(); }
  std::size_t Count() const { return _entries.size(); }
  void Clear() { _entries.clear(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) entry.Call(args...);
  }

 private:
  struct Entry {
    ListenerHandle Handle;
    Callback Call;
  };
  std::vector<Entry> _entries;
};

}  // namespace Engine
