/*
 * Keeps the started coroutines in one list and resumes them step by step. Start runs the first
 * step at once, and RunFrame runs a later one when IsDue accepts the wait that the routine left in
 * its promise. Entries are found by id, so a handle to a finished routine simply matches nothing.
 * A routine cannot be destroyed while it executes, so stopping it then only sets a flag that Step
 * acts on.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>
#include <list>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct Entry {
  std::uint64_t Id = 0;
  // Only compared in StopAll, never dereferenced; Owner is what tells whether the component still
  // exists.
  const Component* OwnerAddress = nullptr;
  Ref<Component> Owner;
  FrameRoutine::Handle Routine;
  bool Running = false;
  bool StopRequested = false;
};

struct SchedulerState {
  std::uint64_t NextId = 0;
  // A list, because a step may start or stop other routines while Step holds an iterator to its
  // own entry.
  std::list<Entry> Entries;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

std::list<Entry>::iterator FindEntry(std::uint64_t id) {
  auto& entries = State().Entries;
  return std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
}

void Erase(std::list<Entry>::iterator entry) {
  // The coroutine handle does not free its frame by itself, so it is destroyed before the entry
  // goes.
  entry->Routine.destroy();
  State().Entries.erase(entry);
}

bool IsDue(const RoutineWait& wait) {
  // A wait lasts at least until the next frame: one begun in frame 7 is first due in frame 8, even
  // for zero seconds.
  if (Time::FrameCount() <= wait.SuspendedFrame) return false;
  switch (wait.WaitKind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return Time::Seconds() >= wait.Until;
    case RoutineWait::Kind::RealSeconds:
      return Time::UnscaledSeconds() >= wait.Until;
    case RoutineWait::Kind::Condition:
      // A wait without a condition counts as met.
      return !wait.Condition || wait.Condition();
  }
  return true;
}

/// Runs one step; the entry is removed when the routine finished, failed or was stopped meanwhile.
void Step(std::list<Entry>::iterator entry) {
  entry->Running = true;
  entry->Routine.resume();
  entry->Running = false;
  if (const std::exception_ptr error = entry->Routine.promise().Error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("Unknown exception in a frame routine.");
    }
    Erase(entry);
    return;
  }
  if (entry->Routine.done() || entry->StopRequested) Erase(entry);
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, FrameRoutine routine) {
  SchedulerState& state = State();
  // Ids begin at 1 and are not reused, so 0 never matches an entry.
  const std::uint64_t id = ++state.NextId;
  state.Entries.push_back(Entry{id, &owner, Ref<Component>(owner), routine.Release(), false, false});
  // The routine may finish in this first step; the handle returned below then refers to nothing.
  Step(std::prev(state.Entries.end()));
  return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto entry = FindEntry(handle.Id);
  if (entry == State().Entries.end()) return;
  if (entry->Running) {
    entry->StopRequested = true;
  } else {
    Erase(entry);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  auto& entries = State().Entries;
  for (auto entry = entries.begin(); entry != entries.end();) {
    // Taken first because Erase invalidates the current iterator.
    auto next = std::next(entry);
    if (entry->OwnerAddress == &owner) {
      if (entry->Running) {
        entry->StopRequested = true;
      } else {
        Erase(entry);
      }
    }
    entry = next;
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  auto entry = FindEntry(handle.Id);
  // A routine asked to stop counts as ended here, although Count includes it until its step
  // suspends.
  return entry != State().Entries.end() && !entry->StopRequested;
}

std::size_t RoutineScheduler::Count() { return State().Entries.size(); }

void RoutineScheduler::RunFrame() {
  // Working from a snapshot of ids leaves routines started during this pass for the next one. Each
  // id is looked up again, since an earlier step may have erased its entry.
  std::vector<std::uint64_t> ids;
  for (const Entry& entry : State().Entries) ids.push_back(entry.Id);
  for (std::uint64_t id : ids) {
    auto entry = FindEntry(id);
    if (entry == State().Entries.end() || entry->StopRequested) continue;
    if (!entry->Owner) {
      Erase(entry);
      continue;
    }
    if (IsDue(entry->Routine.promise().Wait)) Step(entry);
  }
}

void RoutineScheduler::Clear() {
  auto& entries = State().Entries;
  while (!entries.empty()) Erase(entries.begin());
}

}  // namespace Engine
