#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/input_recording.h"

namespace App {

/// Opens the game's window (offscreen where there is no display), starts the game and runs its
/// frames until the player quits or `Frames` have run; writes the last frame to `Screenshot` when
/// asked. Plays `replay` back instead of the window's input when given, and records the input to
/// `Record` when asked. Returns the process exit status: 1 when the window, the start-up, the
/// screenshot or the recording failed.
int RunWindowed(const CommandLine& options, std::optional<InputRecording> replay = std::nullopt);

}  // namespace App
