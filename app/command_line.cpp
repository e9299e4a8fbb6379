/*
 * Turns the command line's arguments into a CommandLine, or into one message saying why they
 * cannot be used, and builds the help text. ParseCommandLine walks the arguments once, left to
 * right, and stops at the first one it cannot accept. Small parsers turn the text of a value into
 * a typed one and return nothing on bad input, which the caller words as an error. Rules between
 * options are checked after the walk, so the order in which options are given does not matter to
 * them.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace App {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves `rest` short of `end` and is refused. Empty text, a leading space or a "+" gives an
// error, as does a value too large for int. A leading minus is accepted, so callers that need a
// lower bound check it themselves.
std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

// Zero is a valid count; "-5" parses as a number and is refused by the sign check.
std::optional<int> ParseFrameCount(const std::string& text) {
  const std::optional<int> count = ParseWholeNumber(text);
  if (!count || *count < 0) return std::nullopt;
  return count;
}

// The empty check comes first because front() may not be called on an empty view, which is what
// "x720" passes in for its width.
std::optional<int> ParseWindowSide(std::string_view text) {
  // from_chars takes a leading minus; a side is digits only.
  if (text.empty() || text.front() == '-') return std::nullopt;
  const std::optional<int> side = ParseWholeNumber(text);
  if (!side || *side < 1 || *side > MaxWindowSide) return std::nullopt;
  return side;
}

/// "1280x720" (or "1280X720").
std::optional<Engine::Vector2Int> ParseResolution(std::string_view text) {
  // Splitting at the first separator leaves any second one in the height: "1280x720x2" gives
  // "1280" and "720x2", and the latter fails as a whole number.
  const std::size_t separator = text.find_first_of("xX");
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseWindowSide(text.substr(0, separator));
  const std::optional<int> height = ParseWindowSide(text.substr(separator + 1));
  if (!width || !height) return std::nullopt;
  return Engine::Vector2Int{*width, *height};
}

/// A seed: digits only, within 32 bits.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Reading into an unsigned type makes from_chars refuse a minus sign, and the type's width sets
  // the upper bound: 4294967295 fits, 4294967296 is reported as out of range.
  auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

/// A language by its code, in any case: "de", "DE".
std::optional<Orvane::Localization::Languages> ParseLanguage(std::string text) {
  // The text is taken by value, so it can be changed in place. The lambda takes unsigned char
  // because toupper is undefined for negative values other than EOF, which a plain char can hold
  // for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Orvane::Localization::LanguageFromName(text);
}

std::string BadResolution(const std::string& text) {
  return "--resolution needs WIDTHxHEIGHT in whole pixels from 1 to " + std::to_string(MaxWindowSide) +
         ", such as 1280x720, not '" + text + "'";
}

/// Why flags cannot go with a replay, which brings its own seed, screen and input.
std::optional<std::string> ReplayConflict(const CommandLine& options) {
  if (!options.Replay) return std::nullopt;
  // Each pair holds whether the option was given and the text that ends the message; the order
  // sets which one is named when several clash. With --seed and --record both given, only --seed
  // is reported. --tour and --screenshots are not listed because TourConflict and GalleryConflict
  // refuse them together with a replay.
  const std::pair<bool, const char*> conflicts[] = {
      {options.Resolution.has_value(), "--resolution (the replay opens the window at the recorded size)"},
      {options.FullScreen, "--fullscreen (the replay opens the window at the recorded size)"},
      {options.Seed.has_value(), "--seed (the replay uses the recorded seed)"},
      {options.Autoplay, "--autoplay (the replay plays the recorded input)"},
      {options.Record.has_value(), "--record"},
  };
  for (const auto& [given, flag] : conflicts)
    if (given) return std::string("--replay cannot be used with ") + flag;
  return std::nullopt;
}

/// Why flags cannot go with the tour, which gives the run's input itself.
std::optional<std::string> TourConflict(const CommandLine& options) {
  // --record passes, since a tour can be recorded; --screenshots is refused by GalleryConflict.
  if (!options.Tour) return std::nullopt;
  if (options.Autoplay) return "--tour cannot be used with --autoplay (the tour plays the level itself)";
  if (options.Replay) return "--tour cannot be used with --replay (the replay plays the recorded input)";
  return std::nullopt;
}

/// Why flags cannot go with the gallery, which sets every screen's stage itself and exits.
std::optional<std::string> GalleryConflict(const CommandLine& options) {
  if (!options.Screenshots) return std::nullopt;
  const std::pair<bool, const char*> conflicts[] = {
      {options.Autoplay, "--autoplay"},
      {options.Tour, "--tour"},
      {options.Replay.has_value(), "--replay"},
      {options.Record.has_value(), "--record (the gallery sets its screens by code, which a replay cannot repeat)"},
      {options.Screenshot.has_value(), "--screenshot"},
      {options.Headless, "--headless (the pictures need a window, offscreen where there is no display)"},
  };
  for (const auto& [given, flag] : conflicts)
    if (given) return std::string("--screenshots cannot be used with ") + flag;
  return std::nullopt;
}

}  // namespace

// On success `Options` is set and `Error` is empty; on failure `Options` is empty and `Error`
// holds the message. A repeated option with a value overwrites the earlier one: "--frames 5
// --frames 9" leaves 9. --help and --version do not end the walk, so a later unknown option still
// fails the parse.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  // Windowed play is the default, so the flag is kept only to detect a clash with --fullscreen.
  bool windowed = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // This reference stays on the option's own name after `value` moves `i`, which the shared
    // --record and --replay branch needs when it picks the field to fill.
    const std::string& argument = arguments[i];
    // Takes the following argument and moves `i` past it, so the loop does not read the value as
    // an option; null means the option came last. The argument is taken whatever it looks like:
    // "--frames -5" hands "-5" to ParseFrameCount, which refuses it. Call it once per option, as
    // each call consumes another argument.
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    if (argument == "--help" || argument == "-h") {
      options.ShowHelp = true;
    } else if (argument == "--version") {
      options.ShowVersion = true;
    } else if (argument == "--headless") {
      options.Headless = true;
    } else if (argument == "--windowed") {
      windowed = true;
    } else if (argument == "--fullscreen") {
      options.FullScreen = true;
    } else if (argument == "--resolution") {
      const std::string* size = value();
      if (size == nullptr) return {std::nullopt, "--resolution needs a size such as 1280x720"};
      options.Resolution = ParseResolution(*size);
      if (!options.Resolution) return {std::nullopt, BadResolution(*size)};
    } else if (argument == "--frames") {
      const std::string* count = value();
      if (count == nullptr) return {std::nullopt, "--frames needs a number of frames"};
      options.Frames = ParseFrameCount(*count);
      if (!options.Frames) return {std::nullopt, "--frames needs a whole number of 0 or more, not '" + *count + "'"};
    } else if (argument == "--data-dir") {
      const std::string* folder = value();
      // An empty argument is refused here, as it would otherwise become an empty path that still
      // counts as given.
      if (folder == nullptr || folder->empty()) return {std::nullopt, "--data-dir needs a folder"};
      options.DataDir = std::filesystem::path(*folder);
    } else if (argument == "--screenshot") {
      const std::string* file = value();
      if (file == nullptr || file->empty()) return {std::nullopt, "--screenshot needs a file name"};
      options.Screenshot = std::filesystem::path(*file);
    } else if (argument == "--autoplay") {
      options.Autoplay = true;
    } else if (argument == "--seed") {
      const std::string* seed = value();
      if (seed == nullptr) return {std::nullopt, "--seed needs a number"};
      options.Seed = ParseSeed(*seed);
      if (!options.Seed) return {std::nullopt, "--seed needs a whole number from 0 to 4294967295, not '" + *seed + "'"};
    } else if (argument == "--record" || argument == "--replay") {
      const std::string* file = value();
      if (file == nullptr || file->empty()) return {std::nullopt, argument + " needs a file name"};
      (argument == "--record" ? options.Record : options.Replay) = std::filesystem::path(*file);
    } else if (argument == "--tour") {
      options.Tour = true;
    } else if (argument == "--screenshots") {
      const std::string* folder = value();
      if (folder == nullptr || folder->empty()) return {std::nullopt, "--screenshots needs a folder"};
      options.Screenshots = std::filesystem::path(*folder);
    } else if (argument == "--language") {
      const std::string* code = value();
      if (code == nullptr) return {std::nullopt, "--language needs a language code such as DE"};
      options.Language = ParseLanguage(*code);
      if (!options.Language)
        return {std::nullopt, "--language needs one of EN, ZH, RU, ES, DE, PT or FR, not '" + *code + "'"};
    } else {
      return {std::nullopt, "unknown option '" + argument + "' (try --help)"};
    }
  }
  if (windowed && options.FullScreen) return {std::nullopt, "--windowed and --fullscreen cannot be used together"};
  // All three checks run, in this order, and the first message found is the one returned. "--tour
  // --replay FILE" gets through ReplayConflict and is refused by TourConflict, so a pair of
  // options needs listing in only one of them.
  for (const auto& conflict : {ReplayConflict(options), TourConflict(options), GalleryConflict(options)})
    if (conflict) return {std::nullopt, *conflict};
  return {options, {}};
}

// Only the usage line is built from `programName`; the rest is one fixed literal. Options,
// defaults and language codes are spelled out by hand, so a change to the branches in
// ParseCommandLine has to be made here too.
std::string HelpText(const std::string& programName) {
  return "Usage: " + programName +
         " [options]\n"
         "Tower Blaze: put out the fire in a burning tower, floor by floor.\n"
         "\n"
         "Options:\n"
         "  --windowed          play in a window (the default)\n"
         "  --fullscreen        play full screen\n"
         "  --resolution WxH    open the window at W x H pixels, e.g. 1280x720; a size larger than\n"
         "                      the display or the GPU (offscreen: 8192x8192 pixels) is shrunk to fit\n"
         "  --headless          run without a window or GPU (null renderer and audio)\n"
         "  --frames N          run N frames, then exit\n"
         "  --screenshot FILE   write the last frame (see --frames) to FILE as a PNG, then exit;\n"
         "                      without a display the frames are drawn offscreen, 1/60 s apart\n"
         "  --data-dir DIR      keep settings and progress in DIR (default: $XDG_DATA_HOME/towerblaze;\n"
         "                      the environment variable TOWERBLAZE_DATA_DIR does the same)\n"
         "  --autoplay          let the pilot play, through the same input a player gives; with\n"
         "                      --headless it prints one line per level played\n"
         "  --seed N            seed the random generator, so that a run repeats exactly\n"
         "  --record FILE       write every input the game receives to FILE, a line-based text file\n"
         "                      (see docs/architecture.md); without --seed a seed is picked and written\n"
         "  --replay FILE       play FILE's input again with its seed, at its screen size, and exit\n"
         "                      after its last frame (--frames N stops earlier); the window's own input\n"
         "                      is ignored. Recording and replaying step every frame 1/60 s, so that\n"
         "                      a replay repeats the recorded run frame for frame. A recording may hold\n"
         "                      checks of what the screen showed; a replay whose screen differs logs\n"
         "                      each difference and exits with status 1 after its last frame\n"
         "  --tour              walk the title menu, the settings, the shop and the first level as a new\n"
         "                      player would, then exit (status 1 when a screen is not as expected);\n"
         "                      with --record FILE the checks of what it read go into FILE\n"
         "  --screenshots DIR   write one picture of each screen to DIR (01-main-menu.png to\n"
         "                      08-defeat.png), drawn offscreen where there is no display, then exit\n"
         "  --language CODE     set the interface language (EN, ZH, RU, ES, DE, PT, FR) and keep it\n"
         "  --version           print the version and exit\n"
         "  -h, --help          print this help and exit\n"
         "\n"
         "Keys:\n"
         "  F12                 save a picture of the screen as \"Tower Blaze DATE TIME.png\" in the\n"
         "                      Tower Blaze folder of the pictures folder ($XDG_PICTURES_DIR, else\n"
         "                      ~/Pictures)\n"
         "\n"
         "Files:\n"
         "  Each run's log goes to $XDG_STATE_HOME/towerblaze (default ~/.local/state/towerblaze),\n"
         "  to DIR/logs with --data-dir DIR; the last 5 runs' logs are kept.\n"
         "  The game's data files are read from ../share/towerblaze beside the folder of the\n"
         "  executable (the build tree reads its source folder); the environment variable\n"
         "  TOWERBLAZE_CONTENT_DIR names another folder.\n";
}

}  // namespace App
