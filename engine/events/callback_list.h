#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/listener_handle.h"
#include "engine/events/listener_subscription.h"
#include "engine/events/listener_table.h"

namespace Engine {

/// A plain multicast list of callbacks (the change callbacks of data assets). `Remove` takes away
/// exactly the callback that `Add` returned the handle for; a callback kept by `Subscribe` goes
/// when its subscription does. `Invoke` calls a snapshot, in the order added, so callbacks may add
/// and remove others while it runs. A copy has the same callbacks.
template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  CallbackList() = default;
  CallbackList(const CallbackList& other) : _table(CopyOf(other._table)) {}
  CallbackList& operator=(const CallbackList& other) {
    if (this != &other) _table = CopyOf(other._table);
    return *this;
  }
  CallbackList(CallbackList&&) noexcept = default;
  CallbackList& operator=(CallbackList&&) noexcept = default;

  /// A callback that stays until `Remove` is called with the returned handle.
  ListenerHandle Add(Callback callback) {
    if (!_table) _table = std::make_shared<Table>();
    ListenerHandle handle{Detail::NextListenerId()};
    _table->Entries.push_back({handle, std::move(callback)});
    return handle;
  }
  /// A callback that stays as long as the returned subscription.
  ListenerSubscription Subscribe(Callback callback) {
    const ListenerHandle handle = Add(std::move(callback));
    return ListenerSubscription(_table, handle);
  }

  /// Returns whether the handle was present.
  bool Remove(ListenerHandle handle) { return _table && _table->Remove(handle); }

  bool HasListeners() const { return Count() != 0; }
  std::size_t Count() const { return _table ? _table->Entries.size() : 0; }
  void Clear() {
    if (_table) _table->Entries.clear();
  }

  void Invoke(Args... args) const {
    if (!_table) return;
    const std::vector<Entry> snapshot = _table->Entries;
    for (const Entry& entry : snapshot) entry.Call(args...);
  }

 private:
  struct Entry {
    ListenerHandle Handle;
    Callback Call;
  };
  using Table = Detail::ListenerTable<Entry>;

  static std::shared_ptr<Table> CopyOf(const std::shared_ptr<Table>& table) {
    return table ? std::make_shared<Table>(*table) : nullptr;
  }

  std::shared_ptr<Table> _table;
};

}  // namespace Engine
