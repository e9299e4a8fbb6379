#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

/// A vertex of UI geometry: position in screen pixels (from the lower-left corner, y up), texture
/// coordinates and the colour it is tinted with.
struct UiVertex {
  Vector2 Position{0, 0};
  Vector2 Uv{0, 0};
  Engine::Color Color = Engine::Color::White();
};

}  // namespace Engine
