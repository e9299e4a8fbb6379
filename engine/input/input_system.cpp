/*
 * Collects admitted events between frames and, once per frame, runs them through the input state,
 * then the named axes, then the enabled actions.
 */
#include "engine/input/input_system.h"

#include "engine/core/log.h"
#include "engine/input/enabled_actions.h"
#include "engine/time/time.h"

namespace Engine {
InputSystem::InputSystem(CreationKey) : RuntimeSubsystem("Input System") {}

void InputSystem::Post(InputEvent event) {
  if (Admits(event)) _pending.push_back(std::move(event));
}

void InputSystem::ReleaseAll() {
  // The gate is asked before the queue is cleared, so a refused reset leaves the queued events in
  // place.
  if (!Admits(InputEvents::ReleaseAll{})) return;
  _pending.clear();
  _pending.emplace_back(InputEvents::ReleaseAll{});
}

void InputSystem::BeginFrame() {
  // Held-back events become the head of the new queue, ahead of those posted later.
  _pending = _state.AdvanceFrame(std::move(_pending));
  _axes.Update(_state, Time::UnscaledDelta());
  EnabledActions::UpdateAll(_state);
}

void InputSystem::SetFeedGate(FeedGate gate) { _feedGate = std::move(gate); }

bool InputSystem::Admits(const InputEvent& event) const { return !_feedGate || _feedGate(event); }

void InputSystem::SetAxisTable(InputAxisTable table) { _axes = VirtualAxes(std::move(table)); }

void InputSystem::DestroyNow() { Log::Warning("The input system cannot be destroyed: it ends with its runtime."); }

}  // namespace Engine
