/*
 * Turns input events and screen checks into the lines of a text recording. An event or check line
 * holds the frame number, a word naming its kind and the arguments, which EventText and CheckText
 * choose. WriteInputRecording builds a whole recording from the same single-line functions that a
 * recorder can call as frames run, so both give the same layout. The words and escapes must stay
 * in step with what ParseInputRecording reads.
 */
#include "app/input_recording.h"

#include <charconv>
#include <cstdio>
#include <type_traits>

#include "app/input_recording_words.h"
#include "engine/input/key_code.h"

namespace App {
namespace {

namespace Words = InputRecordingWords;
namespace Events = Engine::InputEvents;

// Without a format or precision, to_chars gives the shortest text that reads back as the same
// float, so 0.1f becomes "0.1"; 32 characters are ample for that.
std::string Number(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Pair(Engine::Vector2 value) { return Number(value.x) + " " + Number(value.y); }

/// Keeps a text on its line and readable: control characters and the escape itself are escaped
/// (and the quote, in a check), everything else stays as it is.
std::string Escape(const std::string& name, bool quote) {
  std::string escaped;
  for (const char c : name) {
    // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would count as
    // control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == Words::Escape || (quote && c == Words::Quote)) {
      escaped += Words::Escape;
      escaped += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      // A newline becomes the four characters \x0A, so a name or label with several lines still
      // takes one line of the recording.
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      escaped += code;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Join(std::string_view word, const std::string& arguments = {}) {
  std::string line(word);
  // Without arguments no space is added, so an empty list of open menus leaves the bare word.
  if (!arguments.empty()) line.append(" ").append(arguments);
  return line;
}

std::string TouchWord(Events::TouchAction action) {
  switch (action) {
    case Events::TouchAction::Begin:
      return std::string(Words::TouchBegin);
    case Events::TouchAction::Move:
      return std::string(Words::TouchMove);
    case Events::TouchAction::End:
      return std::string(Words::TouchEnd);
  }
  // Reached only by a value that is none of the enumerators.
  return std::string(Words::TouchEnd);
}

std::string EventText(const Engine::InputEvent& event) {
  return std::visit(
      [](const auto& e) -> std::string {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, Events::Key>) {
          return Join(e.Pressed ? Words::KeyDown : Words::KeyUp, std::string(Engine::KeyCodeName(e.Code)));
        } else if constexpr (std::is_same_v<E, Events::MouseMove>) {
          return Join(Words::MouseMove, Pair(e.Position));
        } else if constexpr (std::is_same_v<E, Events::Scroll>) {
          return Join(Words::Scroll, Pair(e.Delta));
        } else if constexpr (std::is_same_v<E, Events::Finger>) {
          return Join(TouchWord(e.Action), std::to_string(e.FingerId) + " " + Pair(e.Position));
        } else if constexpr (std::is_same_v<E, Events::ControllerAxis>) {
          return Join(Words::ControllerAxis,
                      std::to_string(e.Slot) + " " + std::to_string(e.Axis) + " " + Number(e.Value));
        } else if constexpr (std::is_same_v<E, Events::ControllerButton>) {
          return Join(e.Pressed ? Words::ControllerDown : Words::ControllerUp,
                      std::to_string(e.Slot) + " " + std::to_string(e.Button));
        } else if constexpr (std::is_same_v<E, Events::ControllerConnection>) {
          // A disconnection carries the slot alone, and the reader accepts nothing after it.
          if (!e.Connected) return Join(Words::ControllerDisconnect, std::to_string(e.Slot));
          return Join(Words::ControllerConnect, std::to_string(e.Slot) + " " + Escape(e.Name, false));
        } else {
          return Join(Words::ReleaseAll);
        }
      },
      event);
}

std::string Quoted(const std::string& text) { return Words::Quote + Escape(text, true) + Words::Quote; }

std::string CheckText(const ScreenCheck& check) {
  // The menu list is the last field and runs to the end of the line, so it needs no quotes around
  // it. Its own quotes are escaped all the same, because the reader applies the same escape rules
  // to both kinds of check.
  if (check.What == ScreenCheck::Kind::OpenMenus) return Join(Words::CheckMenus, Escape(check.Expected, true));
  return Join(Words::CheckText, Quoted(check.Path) + " " + Quoted(check.Expected));
}

}  // namespace

std::string FormatInputRecordingHeader(const InputRecordingHeader& header) {
  // The last header line starts with '#', which makes it a note for people that the reader skips.
  return std::string(Words::Magic) + " " + std::to_string(InputRecordingFormatVersion) + "\n" +
         std::string(Words::Game) + " " + header.GameVersion + "\n" + std::string(Words::Seed) + " " +
         std::to_string(header.Seed) + "\n" + std::string(Words::Screen) + " " + std::to_string(header.Screen.x) + " " +
         std::to_string(header.Screen.y) + "\n" + "# frame event arguments\n";
}

std::string FormatRecordedInput(const RecordedInput& input) {
  return std::to_string(input.Frame) + " " + EventText(input.Event) + "\n";
}

std::string FormatRecordedCheck(const RecordedCheck& check) {
  return std::to_string(check.Frame) + " " + CheckText(check.Check) + "\n";
}

std::string FormatInputRecordingEnd(int frameCount) {
  return std::string(Words::End) + " " + std::to_string(frameCount) + "\n";
}

std::string WriteInputRecording(const InputRecording& recording) {
  std::string text = FormatInputRecordingHeader(recording.Header);
  auto check = recording.Checks.begin();
  for (const RecordedInput& input : recording.Events) {
    // Merges two lists that must each be in frame order already. Checks at frames 0 and 2 with
    // events at frames 1 and 2 come out as check 0, event 1, check 2, event 2.
    for (; check != recording.Checks.end() && check->Frame <= input.Frame; ++check) text += FormatRecordedCheck(*check);
    text += FormatRecordedInput(input);
  }
  // Checks made after the last event are still unwritten here.
  for (; check != recording.Checks.end(); ++check) text += FormatRecordedCheck(*check);
  return text + FormatInputRecordingEnd(recording.FrameCount);
}

}  // namespace App
