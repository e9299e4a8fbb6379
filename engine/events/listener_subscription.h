#pragma once

#include <memory>

#include "engine/events/listener_handle.h"
#include "engine/events/listener_table.h"

namespace Engine {

/// Keeps one run-time listener on an event or callback list for as long as it lives: it takes the
/// listener away when it is destroyed, reset or assigned another. Moving hands the listener over;
/// a copy starts empty, so a copied component never shares or removes its original's listener. It
/// holds the list weakly: once the list is gone there is nothing left to remove and it does nothing.
class [[nodiscard]] ListenerSubscription {
 public:
  ListenerSubscription() = default;
  ListenerSubscription(std::weak_ptr<Detail::ListenerRemover> list, ListenerHandle handle);
  ~ListenerSubscription();

  ListenerSubscription(const ListenerSubscription& other) noexcept;
  /// Takes this one's listener away; the listener of `other` stays with `other`.
  ListenerSubscription& operator=(const ListenerSubscription& other);
  ListenerSubscription(ListenerSubscription&& other) noexcept;
  ListenerSubscription& operator=(ListenerSubscription&& other) noexcept;

  /// Takes the listener away now (nothing when empty); the subscription is empty afterwards.
  void Reset();
  /// Whether the listener is still on its list: false when empty, reset, or when the list is gone
  /// or has dropped it.
  bool IsListening() const;

 private:
  std::weak_ptr<Detail::ListenerRemover> _list;
  ListenerHandle _handle;
};

}  // namespace Engine
