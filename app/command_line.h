#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "framework/localization.h"

namespace App {

/// What the player or a script asked for on the command line.
struct CommandLine {
  bool ShowHelp = false;
  bool ShowVersion = false;
  bool Headless = false;
  /// Full screen rather than a window (the default).
  bool FullScreen = false;
  /// The window's size in pixels; none means the platform's screen size.
  std::optional<Engine::Vector2Int> Resolution;
  /// Frames to run before exiting; none means run until quit.
  std::optional<int> Frames;
  std::optional<std::filesystem::path> DataDir;
  /// Where to write the last frame as a PNG.
  std::optional<std::filesystem::path> Screenshot;
  /// Let the pilot play, through the same input a player gives.
  bool Autoplay = false;
  /// Seeds the shared random generator, so that a run repeats exactly.
  std::optional<std::uint32_t> Seed;
  /// Where to write the run's input, so that `Replay` can play it again.
  std::optional<std::filesystem::path> Record;
  /// A recording whose input, seed and screen size the run takes instead of the player's.
  std::optional<std::filesystem::path> Replay;
  /// Walk the screens by the scripted tour instead of playing; with `Record` its checks go into the
  /// recording.
  bool Tour = false;
  /// Where to write one picture of each screen, then exit.
  std::optional<std::filesystem::path> Screenshots;
  /// The interface language to set at start, saved as the player's choice.
  std::optional<Orvane::Localization::Languages> Language;
};

struct ParseResult {
  std::optional<CommandLine> Options;
  /// Set when the arguments could not be understood; says what was wrong.
  std::string Error;
};

/// The largest window side `--resolution` accepts, in pixels.
inline constexpr int MaxWindowSide = 16384;

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

/// The text `--help` prints.
std::string HelpText(const std::string& programName);

}  // namespace App
