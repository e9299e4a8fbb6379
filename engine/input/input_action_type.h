#pragma once

namespace Engine {

/// How an action turns its controls into callbacks.
enum class InputActionType {
  /// Started and performed when pressed (half-way or more), canceled when released.
  Button,
  /// Started and performed when its value leaves rest, performed at each change, canceled back at rest.
  Value,
  /// Performed at every change of its value, rest included; never started, canceled only by disabling.
  PassThrough,
};

}  // namespace Engine
