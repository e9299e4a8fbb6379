#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/input_recording.h"

namespace App {

/// Writes every input event the game receives to a recording, with the frame it was fed before.
/// It watches the input system's feed, the one place every source (the window, the pilot) goes
/// through, for as long as it lives; the current runtime must outlive it.
class InputRecorder {
 public:
  /// Opens `file` and writes the header; nothing (with `error` set) when the file cannot be written.
  static std::unique_ptr<InputRecorder> Start(const std::filesystem::path& file, const InputRecordingHeader& header,
                                              std::string* error);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  /// Call after every frame: the events fed and the checks added since the frame before belong to
  /// this one. Those of a frame that never runs are left out.
  void FrameRan();
  /// Keeps what a script read on the screen before the frame about to run, to be checked when the
  /// recording is replayed.
  void AddCheck(const ScreenCheck& check);
  /// Writes the end line with the number of frames run and closes the file; false (with `error`
  /// set) when writing failed.
  bool Finish(std::string* error);

 private:
  InputRecorder(std::filesystem::path file, std::ofstream stream);

  std::filesystem::path _file;
  std::ofstream _stream;
  std::vector<Engine::InputEvent> _frameEvents;
  std::vector<ScreenCheck> _frameChecks;
  int _frame = 0;
};

/// The header of a recording that starts now: this build's version, `seed` and the screen's size.
InputRecordingHeader HeaderForThisRun(std::uint32_t seed);

}  // namespace App
