/*
 * Ties the optional helpers of a run (pilot, tour, gallery, replayer and recorder) to the frame
 * loop. Start creates those the options ask for, BeforeFrame lets them act, AfterFrame has the
 * recorder write the frame, Over tells when the tour or the gallery wants to stop, and Finish
 * reports the results. Each helper may be absent, so each use tests for it first.
 */
#include "app/input_recording_session.h"

#include "engine/core/log.h"

namespace App {

std::unique_ptr<InputRecordingSession> InputRecordingSession::Start(const CommandLine& options,
                                                                    std::optional<InputRecording> replay,
                                                                    std::string* error) {
  auto session = std::make_unique<InputRecordingSession>();
  if (options.Autoplay) session->_pilot.emplace();
  if (options.Tour) {
    // Captures the session's address, which stays the same when the unique_ptr is moved. The
    // recorder is looked up at each check because it is created only further down.
    session->_tour.emplace([recording = session.get()](const ScreenCheck& check) {
      if (recording->_recorder) recording->_recorder->AddCheck(check);
    });
  }
  if (options.Screenshots) {
    std::error_code made;
    // A folder that already exists sets no error.
    std::filesystem::create_directories(*options.Screenshots, made);
    if (made) {
      *error =
          "the folder " + options.Screenshots->string() + " for the screenshots could not be made: " + made.message();
      return nullptr;
    }
    session->_gallery.emplace(*options.Screenshots);
  }
  if (replay) session->_replayer.emplace(std::move(*replay));
  if (options.Record) {
    // Comes last, so a failure above leaves an existing recording file untouched; opening it
    // empties it.
    session->_recorder = InputRecorder::Start(*options.Record, HeaderForThisRun(options.Seed.value_or(0)), error);
    if (!session->_recorder) return nullptr;
  }
  return session;
}

void InputRecordingSession::BeforeFrame() {
  if (_pilot) _pilot->BeforeFrame();
  if (_tour) TourBeforeFrame();
  if (_gallery) _gallery->BeforeFrame();
  if (_replayer) _replayer->BeforeFrame();
}

void InputRecordingSession::TourBeforeFrame() {
  // Logs a step once, when it changes, not at every frame.
  if (!_tour->Finished() && _tour->CurrentStep() != _tourStep) {
    _tourStep = _tour->CurrentStep();
    Engine::Log::Info("Tour: " + _tourStep + ".");
  }
  _tour->BeforeFrame();
}

std::optional<std::filesystem::path> InputRecordingSession::PictureOfThisFrame() const {
  return _gallery ? _gallery->PictureOfThisFrame() : std::nullopt;
}

void InputRecordingSession::AfterFrame() {
  if (_recorder) _recorder->FrameRan();
}

// A pilot or a replay alone never ends the run here; a failed tour does, just as a finished one.
bool InputRecordingSession::Over() const {
  return (_tour && (_tour->Finished() || _tour->Failure())) || (_gallery && _gallery->Finished());
}

bool InputRecordingSession::Finish() {
  bool passed = true;
  // A failure takes precedence, so a failed tour is not also reported as finished.
  if (_tour && _tour->Failure()) {
    Engine::Log::Error(*_tour->Failure());
    passed = false;
  } else if (_tour && _tour->Finished()) {
    Engine::Log::Info("The tour is finished.");
  }
  if (_gallery) Engine::Log::Info("The gallery took " + std::to_string(_gallery->PicturesTaken()) + " pictures.");
  if (_replayer && _replayer->ChecksFailed() > 0) {
    Engine::Log::Info(std::to_string(_replayer->ChecksFailed()) + " of the replay's " +
                      std::to_string(_replayer->ChecksMade()) + " checks failed.");
    passed = false;
  }
  std::string error;
  // Runs even when the tour or a check failed, so that the recording still gets its end line,
  // without which it could not be read back.
  if (_recorder && !_recorder->Finish(&error)) {
    Engine::Log::Error(error);
    passed = false;
  }
  return passed;
}

}  // namespace App
