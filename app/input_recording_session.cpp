#include "app/input_recording_session.h"

#include "engine/core/log.h"

namespace App {

std::unique_ptr<InputRecordingSession> InputRecordingSession::Start(const CommandLine& options,
                                                                    std::optional<InputRecording> replay,
                                                                    std::string* error) {
  auto session = std::make_unique<InputRecordingSession>();
  if (options.Autoplay) session->_pilot.emplace();
  if (replay) session->_replayer.emplace(std::move(*replay));
  if (options.Record) {
    session->_recorder = InputRecorder::Start(*options.Record, HeaderForThisRun(options.Seed.value_or(0)), error);
    if (!session->_recorder) return nullptr;
  }
  return session;
}

void InputRecordingSession::BeforeFrame() {
  if (_pilot) _pilot->BeforeFrame();
  if (_replayer) _replayer->BeforeFrame();
}

void InputRecordingSession::AfterFrame() {
  if (_recorder) _recorder->FrameRan();
}

bool InputRecordingSession::Finish() {
  std::string error;
  if (!_recorder || _recorder->Finish(&error)) return true;
  Engine::Log::Error(error);
  return false;
}

}  // namespace App
