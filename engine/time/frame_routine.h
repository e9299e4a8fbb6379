#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

/// What a suspended routine waits for before its next step.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition };
  Kind WaitKind = Kind::NextFrame;
  /// The frame the routine suspended in; it never resumes in that same frame.
  std::int64_t SuspendedFrame = 0;
  double Until = 0;
  std::function<bool()> Condition;
};

/// A routine that runs across frames: a C++20 coroutine returned by a component's member function
/// and started with `Component::StartRoutine`. Its body awaits `NextFrame{}`, `WaitSeconds{s}`
/// (scaled game time), `WaitRealSeconds{s}` (unscaled) or `WaitUntil{condition}`.
class FrameRoutine {
 public:
  struct promise_type {
    RoutineWait Wait;
    std::exception_ptr Error;

    FrameRoutine get_return_object() { return FrameRoutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  FrameRoutine(FrameRoutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  FrameRoutine& operator=(FrameRoutine&& other) noexcept;
  FrameRoutine(const FrameRoutine&) = delete;
  FrameRoutine& operator=(const FrameRoutine&) = delete;
  ~FrameRoutine();

  /// Hands the coroutine to the scheduler, which destroys it when it ends or is stopped.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit FrameRoutine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

namespace Detail {
void SuspendOn(FrameRoutine::Handle routine, RoutineWait wait);
}

/// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameRoutine::Handle routine) const;
  void await_resume() const noexcept {}
};

/// Resumes once this many scaled game seconds have passed (never in the same frame).
struct WaitSeconds {
  float Seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameRoutine::Handle routine) const;
  void await_resume() const noexcept {}
};

/// Resumes once this many real seconds have passed, whatever the time scale.
struct WaitRealSeconds {
  float Seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameRoutine::Handle routine) const;
  void await_resume() const noexcept {}
};

/// Resumes at the first frame at which the condition holds.
struct WaitUntil {
  std::function<bool()> Condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameRoutine::Handle routine) const;
  void await_resume() const noexcept {}
};

}  // namespace Engine
