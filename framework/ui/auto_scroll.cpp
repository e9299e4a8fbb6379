/*
 * Waits until the time set on enabling, then moves the scrollbar by a step proportional to the
 * frame's length.
 */
#include "framework/ui/auto_scroll.h"

#include "engine/time/time.h"

namespace Orvane::UI {

void AutoScroll::onEnable() { _allowedTime = Engine::Time::Seconds() + Delay; }

void AutoScroll::onFrame() {
  if (Engine::Time::Seconds() < _allowedTime || !TargetScrollbar) return;
  TargetScrollbar->SetValue(TargetScrollbar->Value() + Amount * Engine::Time::Delta());
}

}  // namespace Orvane::UI
