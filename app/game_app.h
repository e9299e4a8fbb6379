#pragma once

#include "app/command_line.h"

namespace App {

/// Runs the game as the command line asks and returns the process exit status.
int RunGame(const CommandLine& options, const std::string& programName);

}  // namespace App
