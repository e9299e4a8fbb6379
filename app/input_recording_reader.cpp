/*
 * Reads a text recording back into an InputRecording and refuses anything it cannot replay exactly
 * as written. ReadInputRecording loads the file under a size limit, ParseInputRecording cuts the
 * text into lines, and RecordingParser takes them in order, moving from the first line through the
 * header to the frame lines and the end line. Each line is consumed from the left through a Fields
 * object, which the small reading functions share, so the order of their calls is the order of the
 * fields. A failure at any depth throws BadLine, which ParseInputRecording turns into an error
 * message.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "app/command_line.h"
#include "app/input_recording.h"
#include "app/input_recording_words.h"
#include "engine/input/controller_limits.h"
#include "engine/input/key_code.h"

namespace App {
namespace {

namespace Words = InputRecordingWords;
namespace Events = Engine::InputEvents;

/// Why a line cannot be read; caught where the file's name and the line's number are known.
struct BadLine {
  std::string Why;
};

/// The space-separated fields of one line, taken from the left.
class Fields {
 public:
  // Holds a view only, so the line's text must outlive this object and the fields it returns.
  explicit Fields(std::string_view line) : _rest(line) {}

  /// The next field; fails with `what` when there is none.
  std::string_view Next(std::string_view what) {
    const std::size_t start = _rest.find_first_not_of(' ');
    if (start == std::string_view::npos) throw BadLine{"missing " + std::string(what)};
    _rest.remove_prefix(start);
    // The last field has no space after it; find then gives npos, and min turns that into the end
    // of the line.
    const std::size_t end = std::min(_rest.find(' '), _rest.size());
    const std::string_view field = _rest.substr(0, end);
    // The space after the field stays in place, and Rest and Remainder count on it.
    _rest.remove_prefix(end);
    return field;
  }
  /// Everything after the separating space, as it stands; fails with `what` when it is empty.
  std::string_view Rest(std::string_view what) {
    // Drops exactly one space, so further leading spaces count as part of the value.
    const std::string_view rest = _rest.empty() ? _rest : _rest.substr(1);
    if (rest.empty()) throw BadLine{"missing " + std::string(what)};
    _rest = {};
    return rest;
  }
  /// Everything after the separating space, as it stands, possibly nothing.
  std::string_view Remainder() {
    // Unlike in Rest, nothing is a valid answer here: it is how a check says that no menu was
    // open.
    const std::string_view rest = _rest.empty() ? _rest : _rest.substr(1);
    _rest = {};
    return rest;
  }
  /// The next field in quotes, escapes left as written; fails with `what` when there is none or
  /// its closing quote is missing.
  std::string_view Quoted(std::string_view what) {
    const std::size_t start = _rest.find_first_not_of(' ');
    if (start == std::string_view::npos || _rest[start] != Words::Quote)
      throw BadLine{"missing " + std::string(what) + " in quotes"};
    for (std::size_t at = start + 1; at < _rest.size(); ++at) {
      if (_rest[at] == Words::Escape) {
        // Steps over the escaped character, so an escaped quote does not end the field: "a\"b"
        // yields a\"b, which Unescape later turns into a"b.
        ++at;
      } else if (_rest[at] == Words::Quote) {
        const std::string_view field = _rest.substr(start + 1, at - start - 1);
        _rest.remove_prefix(at + 1);
        return field;
      }
    }
    throw BadLine{std::string(what) + " has no closing quote"};
  }
  /// Fails when something is left after the last field.
  void Done() const {
    // Trailing spaces are accepted; anything else means the line has more fields than its kind
    // allows.
    if (_rest.find_first_not_of(' ') != std::string_view::npos)
      throw BadLine{"unexpected '" + std::string(_rest.substr(_rest.find_first_not_of(' '))) + "' at the end"};
  }

 private:
  std::string_view _rest;
};

// Accepts the text only if all of it is a number within min and max, both included. With 0 to 3,
// "3" passes, while "4", "3x", "+3" and an empty text fail. A number too large for the type sets
// the error code and fails the same way.
template <typename Integer>
Integer WholeNumber(std::string_view text, std::string_view what, Integer min, Integer max) {
  Integer value{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || rest != end || value < min || value > max)
    throw BadLine{std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", not '" + std::string(text) + "'"};
  return value;
}

int WholeNumber(Fields& fields, std::string_view what, int min, int max) {
  return WholeNumber<int>(fields.Next(what), what, min, max);
}

float FiniteNumber(Fields& fields, std::string_view what) {
  const std::string_view text = fields.Next(what);
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads "inf" and "nan", which the finite check turns away.
  if (error != std::errc{} || rest != end || !std::isfinite(value))
    throw BadLine{std::string(what) + " must be a finite number, not '" + std::string(text) + "'"};
  return value;
}

// Sets no range, so negative positions and scroll amounts pass. The field's name gets " x" or " y"
// added so that an error tells which number was wrong.
Engine::Vector2 Position(Fields& fields, std::string_view what) {
  const float x = FiniteNumber(fields, std::string(what) + " x");
  return {x, FiniteNumber(fields, std::string(what) + " y")};
}

int Slot(Fields& fields) { return WholeNumber(fields, "the controller slot", 0, Engine::MaxControllers - 1); }

Engine::KeyCode KeyboardOrMouseKey(std::string_view name) {
  const std::optional<Engine::KeyCode> key = Engine::ParseKeyCode(name);
  // Controller buttons are key codes too, but a recording gives them as button events with a slot,
  // so they are refused as keys.
  if (!key || *key == Engine::KeyCode::None || Engine::IsControllerButton(*key))
    throw BadLine{"'" + std::string(name) + "' is not the name of a keyboard key or mouse button"};
  return *key;
}

/// How a text's escapes are read: a controller name knows "\\" and "\xHH", a check "\"" too.
struct EscapeRules {
  std::string_view What;
  bool Quote = false;
};

constexpr EscapeRules ControllerName{"the controller name", false};

BadLine BadEscape(const EscapeRules& rules) {
  return BadLine{std::string(rules.What) + " has an escape it cannot read (" +
                 (rules.Quote ? "\\\\, \\xHH or \\\")" : "\\\\ or \\xHH)")};
}

// Reads the two digits after \x as one byte, in either letter case: "0A" gives 10, a newline. The
// comparison with the end refuses a half-valid pair such as "4G".
char EscapedByte(std::string_view hex, const EscapeRules& rules) {
  unsigned value = 0;
  const auto [rest, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc{} || rest != hex.data() + hex.size() || hex.front() == '-') throw BadEscape(rules);
  return static_cast<char>(value);
}

// Undoes the writer's Escape in one pass from left to right. An escape that the rules do not know
// is an error and is never copied through as plain text.
std::string Unescape(std::string_view text, const EscapeRules& rules) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape as the last character gets '\0' as its next one, matches no known escape and so
    // ends in BadEscape.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] != Words::Escape) {
      name += text[i];
    } else if (next == Words::Escape || (rules.Quote && next == Words::Quote)) {
      name += next;
      ++i;
    } else if (i + 3 < text.size() && next == 'x') {
      // For \x41 at the start of the text, i is 0 and the digits are at 2 and 3, so the text must
      // be at least 4 long. Adding 3 here and 1 in the loop moves past all four characters.
      name += EscapedByte(text.substr(i + 2, 2), rules);
      i += 3;
    } else {
      throw BadEscape(rules);
    }
  }
  return name;
}

ScreenCheck Check(std::string_view word, Fields& fields) {
  if (word == Words::CheckMenus)
    return {ScreenCheck::Kind::OpenMenus, {}, Unescape(fields.Remainder(), {"the list of open menus", true})};
  // The path is taken in a statement of its own because it stands before the text on the line.
  std::string path = Unescape(fields.Quoted("the label's path"), {"the label's path", true});
  return {ScreenCheck::Kind::LabelText, std::move(path),
          Unescape(fields.Quoted("the label's text"), {"the label's text", true})};
}

bool IsCheck(std::string_view word) { return word == Words::CheckMenus || word == Words::CheckText; }

// Finger ids come from the platform, so any int is accepted, negative ones included.
Events::Finger Touch(Fields& fields, Events::TouchAction action) {
  const int finger =
      WholeNumber(fields, "the finger", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return {finger, Position(fields, "the touch"), action};
}

Events::ControllerAxis Axis(Fields& fields) {
  const int slot = Slot(fields);
  const int axis = WholeNumber(fields, "the axis", 0, Engine::ControllerAxisCount - 1);
  const float value = FiniteNumber(fields, "the axis value");
  // Both ends are allowed. A value outside is refused, not clamped, so that a replay never feeds
  // something other than what the file says.
  if (value < -1.0f || value > 1.0f) throw BadLine{"the axis value must be from -1 to 1"};
  return {slot, axis, value};
}

Events::ControllerButton Button(Fields& fields, bool pressed) {
  const int slot = Slot(fields);
  return {slot, WholeNumber(fields, "the button", 0, Engine::ControllerButtonCount - 1), pressed};
}

// Picks the reader by the event's word; each branch must take the fields in the order EventText
// writes them. Leftover fields are caught afterwards by Done in FrameLine.
Engine::InputEvent Event(std::string_view word, Fields& fields) {
  if (word == Words::KeyDown || word == Words::KeyUp)
    return Events::Key{KeyboardOrMouseKey(fields.Rest("a key name")), word == Words::KeyDown};
  if (word == Words::MouseMove) return Events::MouseMove{Position(fields, "the mouse position")};
  if (word == Words::Scroll) return Events::Scroll{Position(fields, "the scroll")};
  if (word == Words::TouchBegin) return Touch(fields, Events::TouchAction::Begin);
  if (word == Words::TouchMove) return Touch(fields, Events::TouchAction::Move);
  if (word == Words::TouchEnd) return Touch(fields, Events::TouchAction::End);
  if (word == Words::ControllerAxis) return Axis(fields);
  if (word == Words::ControllerDown || word == Words::ControllerUp)
    return Button(fields, word == Words::ControllerDown);
  if (word == Words::ControllerConnect) {
    const int slot = Slot(fields);
    return Events::ControllerConnection{slot, true, Unescape(fields.Rest("the controller's name"), ControllerName)};
  }
  if (word == Words::ControllerDisconnect) return Events::ControllerConnection{Slot(fields), false, {}};
  if (word == Words::ReleaseAll) return Events::ReleaseAll{};
  throw BadLine{"'" + std::string(word) + "' is not an input event"};
}

// Blank lines and lines whose first visible character is '#' carry no data.
bool IsSkipped(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  return start == std::string_view::npos || line[start] == '#';
}

/// Reads the lines in order: the first line, the header, the events, the end.
class RecordingParser {
 public:
  // Takes each line once, numbered from 1. The state lies in `_header` and `_ended`: until the
  // screen size is known a line belongs to the header, and after the end line only skipped lines
  // may come.
  void Line(int number, std::string_view line) {
    // Handled before the skipping, so a recording cannot begin with a blank line or a note.
    if (number == 1) return FirstLine(line);
    if (IsSkipped(line)) return;
    Fields fields(line);
    if (_ended) throw BadLine{"nothing may follow the end line"};
    // The screen line is the last of the header, so its value alone tells whether the header is
    // complete.
    if (!_header.Screen) return HeaderLine(fields);
    const std::string_view first = fields.Next("a frame number");
    if (first == Words::End) return EndLine(fields);
    FrameLine(WholeNumber<int>(first, "the frame", 0, std::numeric_limits<int>::max()), fields);
  }

  /// The recording, once every line was read.
  InputRecording Finish() {
    if (!_header.Screen) throw BadLine{"the header (game, seed and screen lines) is incomplete"};
    if (!_ended) throw BadLine{"no end line: the recording was cut off"};
    // The header's order is fixed, so a known screen means that the version and the seed are known
    // too.
    _recording.Header = {*_header.GameVersion, *_header.Seed, *_header.Screen};
    // Moves the recording out, so this is to be called once.
    return std::move(_recording);
  }

 private:
  // An empty value means that its line has not been read yet.
  struct Header {
    std::optional<std::string> GameVersion;
    std::optional<std::uint32_t> Seed;
    std::optional<Engine::Vector2Int> Screen;
  };

  static void FirstLine(std::string_view line) {
    Fields fields(line);
    // IsSkipped is asked first, so Next always finds a field here and its empty description never
    // reaches a message.
    if (IsSkipped(line) || fields.Next("") != Words::Magic) throw BadLine{"not a Tower Blaze input recording"};
    const std::string_view version = fields.Next("the format version");
    fields.Done();
    // Compared as text, so "01" is refused although it is the same number.
    if (version != std::to_string(InputRecordingFormatVersion))
      throw BadLine{"the format version '" + std::string(version) + "' is not one this build reads (it reads " +
                    std::to_string(InputRecordingFormatVersion) + ")"};
  }

  // The first value still empty decides which line must come now: game, then seed, then screen.
  void HeaderLine(Fields& fields) {
    const std::string_view word = fields.Next("");
    if (!_header.GameVersion) {
      Expect(word, Words::Game);
      _header.GameVersion = std::string(fields.Rest("the game version"));
    } else if (!_header.Seed) {
      Expect(word, Words::Seed);
      _header.Seed =
          WholeNumber<std::uint32_t>(fields.Next("the seed"), "the seed", 0, std::numeric_limits<std::uint32_t>::max());
    } else {
      Expect(word, Words::Screen);
      const int width = WholeNumber(fields, "the screen width", 1, MaxWindowSide);
      // Set only after both sides were read, since a set screen ends the header.
      _header.Screen = Engine::Vector2Int{width, WholeNumber(fields, "the screen height", 1, MaxWindowSide)};
    }
    fields.Done();
  }

  static void Expect(std::string_view word, std::string_view expected) {
    if (word != expected)
      throw BadLine{"the header expects its '" + std::string(expected) + "' line here, not '" + std::string(word) +
                    "'"};
  }

  /// An event or a check.
  void FrameLine(int frame, Fields& fields) {
    // Equal frames are fine, as one frame can have many lines: 5, 5, 7 passes, but 5, 4 does not.
    if (frame < _lastFrame)
      throw BadLine{"frame " + std::to_string(frame) + " comes after frame " + std::to_string(_lastFrame) +
                    ": frames must not go backwards"};
    _lastFrame = frame;
    // `_lastFrame` is 0 both before any frame line and after one for frame 0; this flag tells the
    // two apart.
    _hasFrameLines = true;
    const std::string_view word = fields.Next("an event");
    if (IsCheck(word)) {
      _recording.Checks.push_back({frame, Check(word, fields)});
    } else {
      _recording.Events.push_back({frame, Event(word, fields)});
    }
    fields.Done();
  }

  void EndLine(Fields& fields) {
    const int frames = WholeNumber(fields, "the number of frames", 0, std::numeric_limits<int>::max());
    fields.Done();
    // Frames count from 0, so a line for frame 9 needs an end line of at least 10. Without frame
    // lines even 0 frames are valid.
    if (_hasFrameLines && frames <= _lastFrame)
      throw BadLine{"the recording ends after " + std::to_string(frames) + " frames, but has a line for frame " +
                    std::to_string(_lastFrame)};
    _recording.FrameCount = frames;
    _ended = true;
  }

  Header _header;
  InputRecording _recording;
  int _lastFrame = 0;
  bool _hasFrameLines = false;
  bool _ended = false;
};

}  // namespace

InputRecordingRead ParseInputRecording(std::string_view text, const std::string& fileName) {
  RecordingParser parser;
  int number = 0;
  try {
    // The second condition passes an empty text on as one empty line, so it fails as not being a
    // recording. A newline at the very end starts no further line.
    for (std::size_t start = 0; start < text.size() || number == 0;) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      std::string_view line = text.substr(start, end - start);
      // Accepts files whose lines end in "\r\n".
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // The number goes up before the call, so the message below names the line that failed.
      parser.Line(++number, line);
      start = end + 1;
    }
  } catch (const BadLine& bad) {
    return {std::nullopt, fileName + ":" + std::to_string(number) + ": " + bad.Why};
  }
  try {
    return {parser.Finish(), {}};
  } catch (const BadLine& bad) {
    // What Finish finds missing concerns the whole file, so no line number is given.
    return {std::nullopt, fileName + ": " + bad.Why};
  }
}

InputRecordingRead ReadInputRecording(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return {std::nullopt, name + ": there is no such file"};
  // Refuses folders and the like before anything is opened.
  if (!std::filesystem::is_regular_file(status)) return {std::nullopt, name + ": is not a regular file"};
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return {std::nullopt, name + ": cannot be opened"};
  std::string text;
  // One byte more than allowed: if it gets filled, the file is too large, and no more than that is
  // ever read.
  text.resize(MaxInputRecordingBytes + 1);
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(stream.gcount()));
  if (text.size() > MaxInputRecordingBytes)
    return {std::nullopt,
            name + ": is larger than the " + std::to_string(MaxInputRecordingBytes) + " bytes a recording may have"};
  // A file shorter than the buffer sets the end and fail flags in the normal case, so only the bad
  // flag counts as a read error.
  if (stream.bad()) return {std::nullopt, name + ": could not be read"};
  return ParseInputRecording(text, name);
}

}  // namespace App
