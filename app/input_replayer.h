#pragma once

#include <cstddef>

#include "app/input_recording.h"

namespace App {

/// Plays a recording back: before each frame it feeds the events recorded before that frame, in
/// their order, through the input system's feed, and keeps every other input (the window's live
/// input) out for as long as it lives. The current runtime must outlive it.
class InputReplayer {
 public:
  explicit InputReplayer(InputRecording recording);
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  /// Feeds this frame's events; call once before every frame.
  void BeforeFrame();
  /// How many frames the recorded run ran.
  int FrameCount() const { return _recording.FrameCount; }

 private:
  void Feed(const Engine::InputEvent& event);

  InputRecording _recording;
  std::size_t _next = 0;
  int _frame = 0;
  bool _feeding = false;
};

}  // namespace App
