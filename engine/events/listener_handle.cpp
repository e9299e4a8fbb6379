/*
 * Counts listener ids up from 1, leaving zero for none.
 */
#include "engine/events/listener_handle.h"

namespace Engine::Detail {

std::uint64_t NextListenerId() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace Engine::Detail
