#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/scrollbar.h"

namespace Orvane::UI {

/// Moves a scrollbar steadily, `Amount` scrollbar units per second of game time, starting `Delay`
/// seconds after each enabling (credits, long notices). The scrollbar keeps its value in range.
class AutoScroll : public Engine::Component {
 public:
  AutoScroll() = default;
  AutoScroll(const AutoScroll&) = default;

  float Delay = 0.5f;
  float Amount = 1;
  Engine::Ref<Engine::Scrollbar> TargetScrollbar;

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  float _allowedTime = 0;
};

}  // namespace Orvane::UI
