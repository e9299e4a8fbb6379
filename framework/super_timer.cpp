/*
 * Moves a timer between its states and counts time as differences between clock readings.
 * UpdateProgress is the one place where time is added, measured from _lastUpdate, and it alone
 * leads to Complete. Start and Resume therefore have to set that mark afresh before the next
 * accounting.
 */
#include "framework/super_timer.h"

#include <cstddef>

#include "engine/time/time.h"

namespace Orvane {
namespace {

/// Runs `command` on each sub-timer by index, so that a listener adding timers to the list does not
/// invalidate the walk.
template <class Command>
void ForEachSubTimer(std::vector<SuperTimer>& timers, Command command) {
  for (std::size_t i = 0; i < timers.size(); ++i) (timers[i].*command)();
}

}  // namespace

void SuperTimer::Start() {
  _timeCounter = 0;
  _lastUpdate = CurrentTime();
  _numberOfCompletions = 0;
  _status = TimerStatus::Active;
  ForEachSubTimer(SubTimers, &SuperTimer::Start);
  if (NeedOnStart) OnStart.Invoke();
}

void SuperTimer::Pause() {
  if (_status != TimerStatus::Active) return;
  UpdateProgress();
  _status = TimerStatus::Pause;
  ForEachSubTimer(SubTimers, &SuperTimer::Pause);
  if (NeedOnPause) OnPause.Invoke();
}

void SuperTimer::Resume() {
  if (_status != TimerStatus::Pause) return;
  _status = TimerStatus::Active;
  // Without this, the next accounting would add the whole paused span.
  _lastUpdate = CurrentTime();
  ForEachSubTimer(SubTimers, &SuperTimer::Resume);
  if (NeedOnResume) OnResume.Invoke();
}

void SuperTimer::Stop() {
  if (_status == TimerStatus::Inactive) return;
  _numberOfCompletions = 0;
  _status = TimerStatus::Inactive;
  _timeCounter = 0;
  ForEachSubTimer(SubTimers, &SuperTimer::Stop);
  if (NeedOnStop) OnStop.Invoke();
}

void SuperTimer::Update() {
  if (_status != TimerStatus::Active) return;
  ForEachSubTimer(SubTimers, &SuperTimer::Update);
  // A sub-timer's listener may have stopped or paused this timer meanwhile.
  if (_status != TimerStatus::Active) return;
  UpdateProgress();
}

float SuperTimer::CurrentTime() const {
  return UnscaledTime ? Engine::Time::UnscaledSeconds() : Engine::Time::Seconds();
}

void SuperTimer::UpdateProgress() {
  const float now = CurrentTime();
  _timeCounter += now - _lastUpdate;
  _lastUpdate = now;
  // A count exactly equal to Duration does not complete yet.
  if (_timeCounter > Duration) Complete();
}

void SuperTimer::Complete() {
  ++_numberOfCompletions;
  if (Repeatable) {
    // With Duration 1, a count of 2.5 leaves 1.5, so the next run completes at the following
    // accounting, not in this one.
    _timeCounter -= Duration;
  } else {
    _status = TimerStatus::Comlete;
    _timeCounter = Duration;
  }
  // Raised last, so a listener that calls Start here does not have its new state overwritten by
  // this method.
  if (NeedOnComplete) OnComplete.Invoke();
}

}  // namespace Orvane
