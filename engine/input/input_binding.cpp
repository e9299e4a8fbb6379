/*
 * Turns a control's description into a value for the current frame. The factories check keys and
 * axes before building a binding, so `Read` can use the stored codes without checking them again.
 * `Read` keeps nothing between calls: it switches on the kind, samples the given state and returns
 * a vector, with scalars in x.
 */
#include "engine/input/input_binding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/input/controller_limits.h"
#include "engine/input/dead_zone.h"

namespace Engine {
namespace {

constexpr KeyCode NoKey = KeyCode::None;

// Returns the key so that a factory can check it inside its initializer. Unlike the axis table, a
// binding has no use for `None`, so it is refused here.
KeyCode RequireKey(KeyCode key) {
  if (!IsValidKeyCode(key) || key == KeyCode::None)
    throw ArgumentOutOfRangeError("An input binding needs a key that exists; key code " +
                                  std::to_string(static_cast<int>(key)) + " does not.");
  return key;
}

int RequireAxis(int axis) {
  if (axis < 0 || axis >= ControllerAxisCount)
    throw ArgumentOutOfRangeError("An input binding reads controller axis " + std::to_string(axis) +
                                  ", which does not exist.");
  return axis;
}

float Held(const InputState& state, KeyCode key) { return state.IsHeld(key) ? 1.0f : 0.0f; }

}  // namespace

// The meaning of each array position depends on the kind: negative then positive for
// `Composite1D`; up, down, left, right for `Composite2D`; x then y for a stick. `Read` relies on
// the same order, so change both together.
InputBinding::InputBinding(InputBindingKind kind, std::array<KeyCode, 4> keys, std::array<int, 2> axes)
    : _kind(kind), _keys(keys), _axes(axes) {}

InputBinding InputBinding::Key(KeyCode key) {
  return {InputBindingKind::Key, {RequireKey(key), NoKey, NoKey, NoKey}, {0, 0}};
}

InputBinding InputBinding::ControllerAxis(int axis) {
  return {InputBindingKind::ControllerAxis, {NoKey, NoKey, NoKey, NoKey}, {RequireAxis(axis), 0}};
}

InputBinding InputBinding::Composite1D(KeyCode negative, KeyCode positive) {
  return {InputBindingKind::Composite1D, {RequireKey(negative), RequireKey(positive), NoKey, NoKey}, {0, 0}};
}

InputBinding InputBinding::Composite2D(KeyCode up, KeyCode down, KeyCode left, KeyCode right) {
  return {
      InputBindingKind::Composite2D, {RequireKey(up), RequireKey(down), RequireKey(left), RequireKey(right)}, {0, 0}};
}

InputBinding InputBinding::ControllerStick(int xAxis, int yAxis) {
  return {InputBindingKind::ControllerStick, {NoKey, NoKey, NoKey, NoKey}, {RequireAxis(xAxis), RequireAxis(yAxis)}};
}

InputValueKind InputBinding::ValueKind() const {
  const bool vector = _kind == InputBindingKind::Composite2D || _kind == InputBindingKind::ControllerStick;
  return vector ? InputValueKind::Vector2 : InputValueKind::Scalar;
}

Vector2 InputBinding::Read(const InputState& state) const {
  switch (_kind) {
    case InputBindingKind::Key:
      return {Held(state, _keys[0]), 0.0f};
    case InputBindingKind::Composite1D:
      // Positive minus negative: both held give 1 - 1 = 0, the same as neither.
      return {Held(state, _keys[1]) - Held(state, _keys[0]), 0.0f};
    case InputBindingKind::Composite2D: {
      // Right minus left gives x, up minus down gives y, so up is positive.
      const Vector2 direction{Held(state, _keys[3]) - Held(state, _keys[2]),
                              Held(state, _keys[0]) - Held(state, _keys[1])};
      const float length = std::hypot(direction.x, direction.y);
      // Up and right give (1, 1) with length 1.414, which becomes about (0.707, 0.707). At rest
      // the length is 0, and the test avoids dividing by it.
      return length > 0.0f ? direction / length : direction;
    }
    case InputBindingKind::ControllerAxis: {
      float strongest = 0.0f;
      for (int slot = 0; slot < state.ControllerSlotCount(); ++slot) {
        const float value = state.ControllerAxis(slot, _axes[0]);
        // Compared by size but kept with its sign, so -0.8 beats 0.5. On a tie the lower slot
        // stays.
        if (std::fabs(value) > std::fabs(strongest)) strongest = value;
      }
      return {ApplyDeadZone(strongest, ControllerDeadZone), 0.0f};
    }
    case InputBindingKind::ControllerStick:
      return ReadStick(state);
  }
  return {0.0f, 0.0f};
}

// Picks the controller by the length of its whole stick, so x and y come from the same one;
// choosing each axis separately could mix two controllers into a direction nobody pushed.
Vector2 InputBinding::ReadStick(const InputState& state) const {
  Vector2 strongest{0.0f, 0.0f};
  float strongestLength = 0.0f;
  for (int slot = 0; slot < state.ControllerSlotCount(); ++slot) {
    const Vector2 stick{state.ControllerAxis(slot, _axes[0]), state.ControllerAxis(slot, _axes[1])};
    const float length = std::hypot(stick.x, stick.y);
    if (length > strongestLength) {
      strongest = stick;
      strongestLength = length;
    }
  }
  // A radial dead zone: the direction is kept, the length starts from 0 at the zone's edge.
  const float scaled = std::min(ApplyDeadZone(strongestLength, ControllerDeadZone), 1.0f);
  // The test also covers a resting stick, whose `strongestLength` of 0 must not become a divisor.
  return scaled > 0.0f ? strongest * (scaled / strongestLength) : Vector2{0.0f, 0.0f};
}

}  // namespace Engine
