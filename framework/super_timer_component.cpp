/*
 * Passes each frame to the timer, which ignores it unless Active.
 */
#include "framework/super_timer_component.h"

namespace Orvane {

void SuperTimerComponent::onFrame() { Timer.Update(); }

}  // namespace Orvane
