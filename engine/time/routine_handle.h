#pragma once

#include <cstdint>

namespace Engine {

/// Identifies one started frame routine; zero is "none".
struct RoutineHandle {
  std::uint64_t Id = 0;
  explicit operator bool() const { return Id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace Engine
