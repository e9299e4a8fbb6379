/*
 * Queues objects for destruction while open, holding liveness tokens instead of raw pointers so
 * that an object destroyed earlier is skipped.
 */
#include "engine/core/destruction_queue.h"

#include <memory>

#include "engine/core/object.h"

namespace Engine {
namespace {

struct QueueState {
  bool Open = false;
  std::vector<std::shared_ptr<Detail::Liveness>> Pending;
};

QueueState& State() {
  static QueueState state;
  return state;
}

}  // namespace

bool DestructionQueue::Defer(Object* object) {
  if (!State().Open) return false;
  State().Pending.push_back(object->LivenessToken());
  return true;
}

void DestructionQueue::SetOpen(bool open) { State().Open = open; }

bool DestructionQueue::IsOpen() { return State().Open; }

void DestructionQueue::Flush() {
  while (!State().Pending.empty()) {
    // Hooks may queue more objects while the inner loop runs, so the list is moved out first; the
    // outer loop then takes the new ones.
    auto pending = std::move(State().Pending);
    State().Pending.clear();
    for (const auto& liveness : pending) {
      // An object may already be gone with its parent; its token then reads null.
      if (liveness->Target != nullptr) Object::DestroyImmediately(liveness->Target);
    }
  }
}

}  // namespace Engine
