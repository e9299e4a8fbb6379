#pragma once

#include <cstddef>

#include "app/input_recording.h"

namespace App {

/// Plays a recording back: before each frame it makes the checks recorded before that frame, then
/// feeds the events recorded before it, in their order, through the input system's feed, and keeps
/// every other input (the window's live input) out for as long as it lives. The current runtime
/// must outlive it.
class InputReplayer {
 public:
  explicit InputReplayer(InputRecording recording);
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  /// Makes this frame's checks, logging an error for each one the screen does not pass, and feeds
  /// this frame's events; call once before every frame.
  void BeforeFrame();
  /// How many frames the recorded run ran.
  int FrameCount() const { return _recording.FrameCount; }
  /// How many checks were made so far, and how many of them the screen did not pass.
  int ChecksMade() const { return static_cast<int>(_nextCheck); }
  int ChecksFailed() const { return _checksFailed; }

 private:
  void Verify(const RecordedCheck& check);
  void Feed(const Engine::InputEvent& event);

  InputRecording _recording;
  std::size_t _next = 0;
  std::size_t _nextCheck = 0;
  int _checksFailed = 0;
  int _frame = 0;
  bool _feeding = false;
};

}  // namespace App
