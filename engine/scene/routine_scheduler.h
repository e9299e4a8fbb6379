#pragma once

#include "engine/time/frame_routine.h"
#include "engine/time/routine_handle.h"

namespace Engine {

class Component;

/// Runs the frame routines of all components: the first step when started, later steps in the
/// frame's routine phase once their wait is over. A routine stopped while its own step runs ends
/// when that step suspends.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Component& owner, FrameRoutine routine);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Component& owner);
  static bool IsRunning(RoutineHandle handle);
  static std::size_t Count();

  /// Resumes every routine whose wait is over, in the order they were started.
  static void RunFrame();
  /// Ends every routine (at shutdown).
  static void Clear();
};

}  // namespace Engine
