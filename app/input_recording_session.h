#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_pilot.h"
#include "app/command_line.h"
#include "app/input_recorder.h"
#include "app/input_recording.h"
#include "app/input_replayer.h"

namespace App {

/// The input of one run besides the player's, for both loops: the pilot's or a replay's before
/// each frame, and the recording of everything the game received after it.
class InputRecordingSession {
 public:
  /// Starts what `options` ask for (the pilot, the recorder) or the replay of `replay`. Needs the
  /// game's runtime, which must outlive the session. Nothing, with `error` set, when the recording
  /// cannot be written.
  static std::unique_ptr<InputRecordingSession> Start(const CommandLine& options, std::optional<InputRecording> replay,
                                                      std::string* error);

  /// Feeds the pilot's or the replay's input for the frame about to run.
  void BeforeFrame();
  /// Records what the frame that just ran received.
  void AfterFrame();
  /// Closes the recording; false, after logging why, when it could not be written.
  bool Finish();

  /// Whether every frame must be the fixed step, so that the run repeats: when recording or replaying.
  bool FixedStep() const { return _recorder || _replayer; }
  /// The pilot, when it plays.
  const AutoplayPilot* Pilot() const { return _pilot ? &*_pilot : nullptr; }

 private:
  std::optional<AutoplayPilot> _pilot;
  std::optional<InputReplayer> _replayer;
  std::unique_ptr<InputRecorder> _recorder;
};

}  // namespace App
