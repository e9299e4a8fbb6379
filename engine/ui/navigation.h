#pragma once

#include "engine/core/ref.h"

namespace Engine {

class Selectable;

enum class NavigationMode {
  /// Never reached by navigation, and not selected by pointer presses.
  None,
  /// Automatic, left and right only.
  Horizontal,
  /// Automatic, up and down only.
  Vertical,
  /// The nearest control in the direction, by the controls' positions on the screen.
  Automatic,
  /// The neighbours given.
  Explicit,
};

/// Which control keyboard and controller navigation moves to from a control.
struct Navigation {
  NavigationMode Mode = NavigationMode::Automatic;
  /// The neighbours of Explicit navigation.
  Ref<Selectable> SelectOnUp;
  Ref<Selectable> SelectOnDown;
  Ref<Selectable> SelectOnLeft;
  Ref<Selectable> SelectOnRight;
};

}  // namespace Engine
