#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "engine/input/input_sources.h"
#include "support/runtime_fixture.h"

namespace TestSupport {

/// A runtime per test, fed through `InputSources` and read through `Input` frame by frame.
class InputFixture : public RuntimeFixture {
 public:
  /// Presses in one frame and releases in the next.
  void Tap(Engine::KeyCode key) {
    Engine::InputSources::PressKey(key);
    Frames(1);
    Engine::InputSources::ReleaseKey(key);
    Frames(1);
  }
};

/// One callback an action made, with what its context said.
struct ActionCall {
  Engine::InputActionPhase Phase;
  Engine::InputActionPhase ContextPhase;
  Engine::Vector2 Value;
  float Time;
};

/// Listens to an action's three callback lists and keeps what they were called with, in order.
class ActionRecorder {
 public:
  explicit ActionRecorder(Engine::InputAction& action) {
    Listen(action.Started, Engine::InputActionPhase::Started);
    Listen(action.Performed, Engine::InputActionPhase::Performed);
    Listen(action.Canceled, Engine::InputActionPhase::Canceled);
  }

  /// The phases of the calls since the last `Take`, then forgets them.
  std::vector<Engine::InputActionPhase> TakePhases() {
    std::vector<Engine::InputActionPhase> phases;
    for (const ActionCall& call : Calls) phases.push_back(call.Phase);
    Calls.clear();
    return phases;
  }

  std::vector<ActionCall> Calls;

 private:
  void Listen(Engine::CallbackList<const Engine::InputActionCallbackContext&>& list, Engine::InputActionPhase phase) {
    list.Add([this, phase](const Engine::InputActionCallbackContext& context) {
      const bool vector = context.Action().ValueKind() == Engine::InputValueKind::Vector2;
      const Engine::Vector2 value =
          vector ? context.ReadValue<Engine::Vector2>() : Engine::Vector2{context.ReadValue<float>(), 0.0f};
      Calls.push_back({phase, context.Phase(), value, context.Time()});
    });
  }
};

}  // namespace TestSupport
