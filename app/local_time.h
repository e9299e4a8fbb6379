#pragma once

#include <ctime>

namespace App {

/// The wall-clock time now in the player's time zone, as the names of their files show it.
inline std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace App
