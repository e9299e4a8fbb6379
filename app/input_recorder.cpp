/*
 * Gathers one frame's input events and screen checks in memory and writes them as text lines once
 * that frame has run. Start writes the header, the feed gate and AddCheck fill the two lists,
 * FrameRan writes and empties them under the current frame number, and Finish uses that number as
 * the frame count.
 */
#include "app/input_recorder.h"

#include "engine/input/input_system.h"
#include "engine/platform/platform.h"

namespace App {

std::unique_ptr<InputRecorder> InputRecorder::Start(const std::filesystem::path& file,
                                                    const InputRecordingHeader& header, std::string* error) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << FormatInputRecordingHeader(header);
  // Flushing here reports an unwritable file at once instead of at Finish.
  if (!stream.flush()) {
    *error = "the input recording " + file.string() + " could not be written";
    return nullptr;
  }
  return std::unique_ptr<InputRecorder>(new InputRecorder(file, std::move(stream)));
}

InputRecorder::InputRecorder(std::filesystem::path file, std::ofstream stream)
    : _file(std::move(file)), _stream(std::move(stream)) {
  // The gate holds `this`, so the recorder must stay at one address until its destructor clears
  // the gate.
  Engine::InputSystem::Current().SetFeedGate([this](const Engine::InputEvent& event) {
    _frameEvents.push_back(event);
    return true;
  });
}

InputRecorder::~InputRecorder() {
  if (Engine::InputSystem* input = Engine::InputSystem::Existing()) input->SetFeedGate({});
}

void InputRecorder::FrameRan() {
  // Checks go before events, the same order WriteInputRecording gives within a frame.
  for (ScreenCheck& check : _frameChecks) _stream << FormatRecordedCheck({_frame, std::move(check)});
  _frameChecks.clear();
  for (Engine::InputEvent& event : _frameEvents) _stream << FormatRecordedInput({_frame, std::move(event)});
  _frameEvents.clear();
  ++_frame;
}

void InputRecorder::AddCheck(const ScreenCheck& check) { _frameChecks.push_back(check); }

bool InputRecorder::Finish(std::string* error) {
  // After frames 0 to 9 have run, `_frame` is 10.
  _stream << FormatInputRecordingEnd(_frame);
  _stream.close();
  if (_stream) return true;
  *error = "the input recording " + _file.string() + " could not be written";
  return false;
}

InputRecordingHeader HeaderForThisRun(std::uint32_t seed) {
  return {std::string(Engine::Platform::ApplicationVersion()), seed, Engine::Platform::ScreenSize()};
}

}  // namespace App
