#include "app/input_replayer.h"

#include <variant>

#include "engine/input/input_system.h"

namespace App {

InputReplayer::InputReplayer(InputRecording recording) : _recording(std::move(recording)) {
  Engine::InputSystem::Current().SetFeedGate([this](const Engine::InputEvent&) { return _feeding; });
}

InputReplayer::~InputReplayer() {
  if (Engine::InputSystem* input = Engine::InputSystem::Existing()) input->SetFeedGate({});
}

void InputReplayer::BeforeFrame() {
  _feeding = true;
  for (; _next < _recording.Events.size() && _recording.Events[_next].Frame == _frame; ++_next)
    Feed(_recording.Events[_next].Event);
  _feeding = false;
  ++_frame;
}

void InputReplayer::Feed(const Engine::InputEvent& event) {
  Engine::InputSystem& input = Engine::InputSystem::Current();
  if (std::holds_alternative<Engine::InputEvents::ReleaseAll>(event)) {
    input.ReleaseAll();
  } else {
    input.Post(event);
  }
}

}  // namespace App
