#pragma once

#include "app/command_line.h"

namespace App {

/// Opens the game's window (offscreen where there is no display), starts the game and runs its
/// frames until the player quits or `Frames` have run; writes the last frame to `Screenshot` when
/// asked. Returns the process exit status: 1 when the window, the start-up or the screenshot failed.
int RunWindowed(const CommandLine& options);

}  // namespace App
