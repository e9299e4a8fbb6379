#pragma once

namespace Engine {

/// One display mode: size in pixels and refresh rate in hertz.
struct Resolution {
  int Width = 0;
  int Height = 0;
  int RefreshRate = 0;

  bool operator==(const Resolution&) const = default;
};

}  // namespace Engine
