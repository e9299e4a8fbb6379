#include "app/command_line.h"

#include <charconv>

namespace App {
namespace {

std::optional<int> ParseFrameCount(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || rest != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    if (argument == "--help" || argument == "-h") {
      options.ShowHelp = true;
    } else if (argument == "--version") {
      options.ShowVersion = true;
    } else if (argument == "--headless") {
      options.Headless = true;
    } else if (argument == "--frames") {
      const std::string* count = value();
      if (count == nullptr) return {std::nullopt, "--frames needs a number of frames"};
      options.Frames = ParseFrameCount(*count);
      if (!options.Frames) return {std::nullopt, "--frames needs a whole number of 0 or more, not '" + *count + "'"};
    } else if (argument == "--data-dir") {
      const std::string* folder = value();
      if (folder == nullptr || folder->empty()) return {std::nullopt, "--data-dir needs a folder"};
      options.DataDir = std::filesystem::path(*folder);
    } else {
      return {std::nullopt, "unknown option '" + argument + "' (try --help)"};
    }
  }
  return {options, {}};
}

std::string HelpText(const std::string& programName) {
  return "Usage: " + programName +
         " [options]\n"
         "Tower Blaze: put out the fire in a burning tower, floor by floor.\n"
         "\n"
         "Options:\n"
         "  --headless        run without a window or GPU (null renderer and audio)\n"
         "  --frames N        run N frames, then exit\n"
         "  --data-dir DIR    keep settings and progress in DIR (default: $XDG_DATA_HOME/towerblaze;\n"
         "                    the environment variable TOWERBLAZE_DATA_DIR does the same)\n"
         "  --version         print the version and exit\n"
         "  -h, --help        print this help and exit\n";
}

}  // namespace App
