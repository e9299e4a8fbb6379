// A replay file as the game reads it: any text.
//
// Reading throws nothing and gives either a recording or an error naming the file, never both. An
// accepted recording has its lines in frame order within its frame count, and written back it
// reads into the same recording (the same text when written once more).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/input_recording.h"
#include "support/fuzz_require.h"

using FuzzSupport::Require;

namespace {

constexpr const char* FileName = "fuzzed-replay.txt";

App::InputRecordingRead Parse(std::string_view text) {
  try {
    return App::ParseInputRecording(text, FileName);
  } catch (...) {
    FuzzSupport::PropertyBroken("reading a replay throws nothing");
  }
}

void RequireInFrameOrder(const App::InputRecording& recording) {
  int last = 0;
  for (const App::RecordedInput& input : recording.Events) {
    Require(input.Frame >= last && input.Frame < recording.FrameCount, "events are in frame order, within the run");
    last = input.Frame;
  }
  last = 0;
  for (const App::RecordedCheck& check : recording.Checks) {
    Require(check.Frame >= last && check.Frame < recording.FrameCount, "checks are in frame order, within the run");
    last = check.Frame;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const App::InputRecordingRead read = Parse({reinterpret_cast<const char*>(data), size});
  Require(read.Recording.has_value() == read.Error.empty(), "a replay reads as a recording or an error, not both");
  if (!read.Recording) {
    Require(read.Error.find(FileName) != std::string::npos, "a refused replay's error names the file");
    return 0;
  }
  RequireInFrameOrder(*read.Recording);

  const std::string written = App::WriteInputRecording(*read.Recording);
  const App::InputRecordingRead reread = Parse(written);
  Require(reread.Recording.has_value(), "a recording written back reads again");
  Require(reread.Recording->Header == read.Recording->Header && reread.Recording->Checks == read.Recording->Checks &&
              reread.Recording->FrameCount == read.Recording->FrameCount &&
              reread.Recording->Events.size() == read.Recording->Events.size(),
          "a recording written back reads into the same recording");
  Require(App::WriteInputRecording(*reread.Recording) == written, "a recording written twice gives the same text");
  return 0;
}
