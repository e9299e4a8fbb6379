/*
 * Ties a listener's stay on its list to the lifetime of an object. The weak list pointer and the
 * handle travel together: a move passes both on, while destruction and assignment from another
 * subscription go through Reset, which removes the listener if the list still exists.
 */
#include "engine/events/listener_subscription.h"

#include <utility>

namespace Engine {

ListenerSubscription::ListenerSubscription(std::weak_ptr<Detail::ListenerRemover> list, ListenerHandle handle)
    : _list(std::move(list)), _handle(handle) {}

ListenerSubscription::~ListenerSubscription() { Reset(); }

ListenerSubscription::ListenerSubscription(const ListenerSubscription& /*other*/) noexcept {}

ListenerSubscription& ListenerSubscription::operator=(const ListenerSubscription& other) {
  if (this != &other) Reset();
  return *this;
}

ListenerSubscription::ListenerSubscription(ListenerSubscription&& other) noexcept
    : _list(std::move(other._list)), _handle(std::exchange(other._handle, {})) {}

ListenerSubscription& ListenerSubscription::operator=(ListenerSubscription&& other) noexcept {
  if (this == &other) return *this;
  // The old listener has to go before the members are overwritten, or its handle would be lost
  // here and it would stay listed.
  Reset();
  _list = std::move(other._list);
  _handle = std::exchange(other._handle, {});
  return *this;
}

void ListenerSubscription::Reset() {
  if (const std::shared_ptr<Detail::ListenerRemover> list = _list.lock()) list->Remove(_handle);
  _list.reset();
  _handle = {};
}

bool ListenerSubscription::IsListening() const {
  const std::shared_ptr<Detail::ListenerRemover> list = _list.lock();
  return list != nullptr && list->Contains(_handle);
}

}  // namespace Engine
