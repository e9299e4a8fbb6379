/*
 * Each awaitable's `await_suspend` describes its wait as a RoutineWait and passes it to
 * `SuspendOn`, which stores it in the coroutine's promise for whoever resumes the routine. The
 * remaining code keeps a single owner for the coroutine handle.
 */
#include "engine/time/frame_routine.h"

#include "engine/time/time.h"

namespace Engine {

FrameRoutine& FrameRoutine::operator=(FrameRoutine&& other) noexcept {
  if (this != &other) {
    // The coroutine held so far must be destroyed before its handle is overwritten, or its frame
    // would leak.
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

FrameRoutine::~FrameRoutine() {
  if (_handle) _handle.destroy();
}

void Detail::SuspendOn(FrameRoutine::Handle routine, RoutineWait wait) {
  // Stamped here for each kind of wait, so the 0 that callers pass for the frame is a placeholder.
  wait.SuspendedFrame = Time::FrameCount();
  routine.promise().Wait = std::move(wait);
}

void NextFrame::await_suspend(FrameRoutine::Handle routine) const {
  Detail::SuspendOn(routine, RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}});
}

void WaitSeconds::await_suspend(FrameRoutine::Handle routine) const {
  // The deadline is absolute: suspending at 10 s with Seconds = 2.5 stores 12.5.
  Detail::SuspendOn(
      routine, RoutineWait{RoutineWait::Kind::ScaledSeconds, 0, static_cast<double>(Time::Seconds()) + Seconds, {}});
}

void WaitRealSeconds::await_suspend(FrameRoutine::Handle routine) const {
  Detail::SuspendOn(
      routine,
      RoutineWait{RoutineWait::Kind::RealSeconds, 0, static_cast<double>(Time::UnscaledSeconds()) + Seconds, {}});
}

void WaitUntil::await_suspend(FrameRoutine::Handle routine) const {
  Detail::SuspendOn(routine, RoutineWait{RoutineWait::Kind::Condition, 0, 0, Condition});
}

}  // namespace Engine
