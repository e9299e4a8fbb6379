#pragma once

#include <cstdint>

namespace Engine {

/// Identifies one added callback or listener; zero is "none". Ids are never reused.
struct ListenerHandle {
  std::uint64_t Id = 0;
  explicit operator bool() const { return Id != 0; }
  friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

namespace Detail {
std::uint64_t NextListenerId();
}

}  // namespace Engine
