#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/math/vector.h"

namespace App {

/// The version of the recording format this build writes and reads.
inline constexpr int InputRecordingFormatVersion = 1;
/// The largest recording read back: about an hour and a half of steady mouse movement.
inline constexpr std::uintmax_t MaxInputRecordingBytes = 8u * 1024u * 1024u;

/// What a replay needs to start the game as the recorded run started.
struct InputRecordingHeader {
  std::string GameVersion;
  std::uint32_t Seed = 0;
  /// The window's drawable size in pixels when the recording began.
  Engine::Vector2Int Screen{1, 1};
  friend bool operator==(const InputRecordingHeader&, const InputRecordingHeader&) = default;
};

/// One event the game received, fed before frame `Frame` (counted from 0).
struct RecordedInput {
  int Frame = 0;
  Engine::InputEvent Event;
};

/// What a script read on the screen: the open menus, or the text of a label. A replay checks that
/// the screen reads the same at the same frame.
struct ScreenCheck {
  enum class Kind { OpenMenus, LabelText };
  Kind What = Kind::OpenMenus;
  /// The label's path, for `LabelText`.
  std::string Path;
  /// The open menus' names joined by ", ", or the label's text.
  std::string Expected;
  friend bool operator==(const ScreenCheck&, const ScreenCheck&) = default;
};

/// A check made before frame `Frame` ran, after the frames before it.
struct RecordedCheck {
  int Frame = 0;
  ScreenCheck Check;
  friend bool operator==(const RecordedCheck&, const RecordedCheck&) = default;
};

/// A run's input: the events in the order fed, the checks in frame order, and how many frames ran.
struct InputRecording {
  InputRecordingHeader Header;
  std::vector<RecordedInput> Events;
  std::vector<RecordedCheck> Checks;
  int FrameCount = 0;
};

/// The lines before the first event, each ending in a newline.
std::string FormatInputRecordingHeader(const InputRecordingHeader& header);
/// One event's line with its newline. Numbers are written in their shortest form that reads back
/// as the same value.
std::string FormatRecordedInput(const RecordedInput& input);
/// One check's line with its newline; the path and the text are quoted, with `"`, `\\` and control
/// characters escaped.
std::string FormatRecordedCheck(const RecordedCheck& check);
/// The closing line, with the number of frames run.
std::string FormatInputRecordingEnd(int frameCount);
/// A whole recording as text; within a frame the checks come before the events.
std::string WriteInputRecording(const InputRecording& recording);

struct InputRecordingRead {
  std::optional<InputRecording> Recording;
  /// Set when the text is not a recording this build can replay; names the file and the line.
  std::string Error;
};

/// Reads and checks a whole recording; `fileName` is what the error messages call it.
InputRecordingRead ParseInputRecording(std::string_view text, const std::string& fileName);
/// Reads and checks a recording file: it must be a regular file of at most `MaxInputRecordingBytes`.
InputRecordingRead ReadInputRecording(const std::filesystem::path& file);

}  // namespace App
