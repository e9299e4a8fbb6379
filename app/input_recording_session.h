#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_pilot.h"
#include "app/command_line.h"
#include "app/input_recorder.h"
#include "app/input_recording.h"
#include "app/input_replayer.h"
#include "app/menu_tour.h"
#include "app/screen_gallery.h"

namespace App {

/// The input of one run besides the player's, for both loops: the pilot's, the tour's, the
/// gallery's or a replay's before each frame, and the recording of everything the game received
/// (and of what the tour read on the screen) after it.
class InputRecordingSession {
 public:
  /// Starts what `options` ask for (the pilot, the tour, the gallery, the recorder) or the replay
  /// of `replay`. Needs the game's runtime, which must outlive the session. Nothing, with `error`
  /// set, when the recording cannot be written or the gallery's folder cannot be made.
  static std::unique_ptr<InputRecordingSession> Start(const CommandLine& options, std::optional<InputRecording> replay,
                                                      std::string* error);

  /// Feeds the pilot's, the tour's or the replay's input for the frame about to run, or sets the
  /// gallery's stage; a replay first checks the screen where the recording says so.
  void BeforeFrame();
  /// The file the frame about to be drawn must be saved to, when the gallery asks for one.
  std::optional<std::filesystem::path> PictureOfThisFrame() const;
  /// Records what the frame that just ran received.
  void AfterFrame();
  /// Whether the run is over by the session's own end: the tour finished or failed, or the
  /// gallery has every picture.
  bool Over() const;
  /// Closes the recording; false, after logging why, when it could not be written, the tour
  /// failed or a replay's check did not pass.
  bool Finish();

  /// Whether every frame must be the fixed step, so that the run repeats: when recording,
  /// replaying or taking the gallery's pictures.
  bool FixedStep() const { return _recorder || _replayer || _gallery; }
  /// The pilot, when it plays.
  const AutoplayPilot* Pilot() const { return _pilot ? &*_pilot : nullptr; }

 private:
  void TourBeforeFrame();

  std::optional<AutoplayPilot> _pilot;
  std::optional<MenuTour> _tour;
  /// The tour's step logged last.
  std::string _tourStep;
  std::optional<ScreenGallery> _gallery;
  std::optional<InputReplayer> _replayer;
  std::unique_ptr<InputRecorder> _recorder;
};

}  // namespace App
