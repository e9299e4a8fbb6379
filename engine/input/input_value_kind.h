#pragma once

namespace Engine {

/// What an action's value is: one number (buttons, triggers, single axes) or a 2D vector (sticks,
/// four-key composites).
enum class InputValueKind { Scalar, Vector2 };

}  // namespace Engine
