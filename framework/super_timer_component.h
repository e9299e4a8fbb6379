#pragma once

#include "engine/scene/component.h"
#include "framework/super_timer.h"

namespace Orvane {

/// A timer on its own scene object, updated every frame while the component is enabled; content
/// starts and stops it through event bindings.
class SuperTimerComponent final : public Engine::Component {
 public:
  SuperTimer Timer;

 protected:
  void onFrame() override;
};

}  // namespace Orvane
