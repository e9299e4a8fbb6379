#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/bound_event.h"

namespace Orvane {

/// The game's timer: a plain value embedded in the components that need timed behaviour and set
/// up by content (duration, repetition, clock, which events to raise, listeners, nested timers).
/// It has no clock of its own: it reads the frame clock whenever its owner calls `Update`, which
/// the owner does once per frame.
///
/// Every command is passed on to each entry of `SubTimers`, in list order, and each applies its own
/// state rule. A command's event fires after the state change and after the sub-timers ran the same
/// command; in `Update` the sub-timers are updated before this timer's own accounting.
class SuperTimer {
 public:
  enum class TimerStatus : std::int32_t { Inactive = 0, Active = 1, Pause = 2, Comlete = 3 };

  bool NeedOnStart = false;
  Engine::BoundEvent<> OnStart;
  bool NeedOnPause = false;
  Engine::BoundEvent<> OnPause;
  bool NeedOnResume = false;
  Engine::BoundEvent<> OnResume;
  bool NeedOnStop = false;
  Engine::BoundEvent<> OnStop;
  bool NeedOnComplete = true;
  Engine::BoundEvent<> OnComplete;
  /// Seconds of one run; content keeps it at 0 or more.
  float Duration = 0;
  /// On completion, start the next run (carrying the excess time) instead of finishing.
  bool Repeatable = false;
  /// Measure with the real clock, which keeps running while the time scale is 0.
  bool UnscaledTime = false;
  /// Nested timers, owned by this one, that follow each of its commands.
  std::vector<SuperTimer> SubTimers;

  /// Completions since the last `Start` or `Stop`.
  int NumberOfCompletions() const { return _numberOfCompletions; }
  TimerStatus Status() const { return _status; }
  /// Counted time over `Duration`, unclamped: 1 once a non-repeating run completed.
  float Progress() const { return _timeCounter / Duration; }

  /// (Re)starts from any state: the count and the completions return to 0.
  void Start();
  /// Counts the time up to now, then pauses; only an `Active` timer pauses.
  void Pause();
  /// Continues a paused timer without counting the time spent paused.
  void Resume();
  /// Returns to `Inactive` from any other state, clearing the count and the completions.
  void Stop();
  /// Counts the time since the last accounting; only an `Active` timer counts.
  void Update();

 protected:
  /// The clock this timer measures with, in seconds since start; constant within a frame.
  float CurrentTime() const;

 private:
  /// Adds the time since the last accounting and completes at most one run.
  void UpdateProgress();
  void Complete();

  int _numberOfCompletions = 0;
  TimerStatus _status = TimerStatus::Inactive;
  float _timeCounter = 0;
  float _lastUpdate = 0;
};

}  // namespace Orvane
