#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// What the player or a script asked for on the command line.
struct CommandLine {
  bool ShowHelp = false;
  bool ShowVersion = false;
  bool Headless = false;
  /// Frames to run before exiting; none means run until quit.
  std::optional<int> Frames;
  std::optional<std::filesystem::path> DataDir;
};

struct ParseResult {
  std::optional<CommandLine> Options;
  /// Set when the arguments could not be understood; says what was wrong.
  std::string Error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

/// The text `--help` prints.
std::string HelpText(const std::string& programName);

}  // namespace App
