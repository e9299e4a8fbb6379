#pragma once

#include <string>

/// A player's click on a control, spread over frames as a hand makes it: the pointer moves onto the
/// control, rests, presses and lets go. The pilots call `Step` once a frame until it is done.
namespace App::PointerClick {

/// The frames a click takes, from the move to the frame after the release has shown.
inline constexpr int Frames = 8;

enum class Progress { Clicking, Done, Missing };

/// Feeds the click's input for `frame` (from 0) on the control at `path` (see `ScreenReader::Find`):
/// Missing, with nothing fed, when that control is not on the screen at frame 0.
Progress Step(const std::string& path, int frame);

}  // namespace App::PointerClick
