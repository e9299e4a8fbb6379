/*
 * Checks that an input recording survives the trip through its text form, that damaged text is
 * refused with a useful message, and that a run can be captured and played back. The format tests
 * compare a recording with what ParseInputRecording makes of its text. The recorder and replayer
 * tests feed the running input system and step frames by hand: the recorder is told after each
 * frame, the replayer before it. Frames count from zero, and an event belongs to the frame it is
 * fed before.
 */
#include "app/input_recording.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/input_recorder.h"
#include "app/input_replayer.h"
#include "engine/input/input.h"
#include "engine/input/input_sources.h"
#include "engine/input/input_system.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace Events = Engine::InputEvents;
using Engine::KeyCode;

/// Field by field, floats compared exactly (0 and -0 apart).
bool SameEvent(const Engine::InputEvent& a, const Engine::InputEvent& b) {
  // Past this check both variants hold the same kind, so the std::get below finds the type it asks
  // for.
  if (a.index() != b.index()) return false;
  // Plain == takes 0 and -0 as equal, so the sign bits are compared as well. NaN equals nothing
  // here, not even itself.
  auto same = [](float x, float y) { return std::signbit(x) == std::signbit(y) && x == y; };
  auto sameVector = [&](Engine::Vector2 x, Engine::Vector2 y) { return same(x.x, y.x) && same(x.y, y.y); };
  return std::visit(
      [&](const auto& left) {
        using E = std::decay_t<decltype(left)>;
        const E& right = std::get<E>(b);
        if constexpr (std::is_same_v<E, Events::Key>) return left.Code == right.Code && left.Pressed == right.Pressed;
        if constexpr (std::is_same_v<E, Events::MouseMove>) return sameVector(left.Position, right.Position);
        if constexpr (std::is_same_v<E, Events::Scroll>) return sameVector(left.Delta, right.Delta);
        if constexpr (std::is_same_v<E, Events::Finger>)
          return left.FingerId == right.FingerId && sameVector(left.Position, right.Position) &&
                 left.Action == right.Action;
        if constexpr (std::is_same_v<E, Events::ControllerAxis>)
          return left.Slot == right.Slot && left.Axis == right.Axis && same(left.Value, right.Value);
        if constexpr (std::is_same_v<E, Events::ControllerButton>)
          return left.Slot == right.Slot && left.Button == right.Button && left.Pressed == right.Pressed;
        if constexpr (std::is_same_v<E, Events::ControllerConnection>)
          return left.Slot == right.Slot && left.Connected == right.Connected && left.Name == right.Name;
        // For ReleaseAll the matching kind is enough. A kind without a branch above ends here as
        // unequal, so a new event type fails the comparison until it gets one.
        return std::is_same_v<E, Events::ReleaseAll>;
      },
      a);
}

// The size check is an ASSERT because the loop indexes both lists. It leaves only this helper, so
// the calling test goes on after it. Frame and event are checked apart to show which of them
// differs.
void ExpectSameEvents(const std::vector<App::RecordedInput>& actual, const std::vector<App::RecordedInput>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].Frame, expected[i].Frame) << "event " << i;
    EXPECT_TRUE(SameEvent(actual[i].Event, expected[i].Event))
        << "event " << i << ": " << App::FormatRecordedInput(actual[i]);
  }
}

// Keeps the rules the reader enforces: frames do not go backwards within either list, and the last
// one used, 89, is below the FrameCount of 90. A new event kind needs an entry here to be covered
// by the round trip.
App::InputRecording EveryKindOfEvent() {
  App::InputRecording recording;
  recording.Header = {"0.1.0 beta", 4294967295u, {1920, 1080}};
  recording.FrameCount = 90;
  // Slot 15, axis 7 and button 19 are the highest numbers the reader takes; the damaged cases
  // refuse 16, 8 and 20. The floats must come back exactly, among them the smallest denormal, the
  // lowest finite value and -0, whose sign is lost if it is written as 0. The names carry quotes,
  // a backslash, a control byte and outer spaces.
  recording.Events = {
      {0, Events::ControllerConnection{0, true, "Pad \\ \"One\"\tÜ\x01"}},
      {0, Events::ControllerConnection{15, true, " spaced name "}},
      {3, Events::Key{KeyCode::LeftControl, true}},
      {3, Events::Key{KeyCode::Mouse6, false}},
      {3, Events::MouseMove{{0.1f, -0.0f}}},
      {4, Events::Scroll{{std::numeric_limits<float>::denorm_min(), -3.4028235e38f}}},
      {4, Events::Finger{-7, {1e-7f, 719.99994f}, Events::TouchAction::Begin}},
      {5, Events::Finger{2147483647, {1.0f, 2.0f}, Events::TouchAction::Move}},
      {5, Events::Finger{0, {640.5f, 360.25f}, Events::TouchAction::End}},
      {6, Events::ControllerAxis{15, 7, -1.0f}},
      {6, Events::ControllerAxis{0, 0, 0.33333334f}},
      {7, Events::ControllerButton{3, 19, true}},
      {7, Events::ControllerButton{3, 0, false}},
      {8, Events::ReleaseAll{}},
      {89, Events::ControllerConnection{15, false, {}}},
  };
  using Kind = App::ScreenCheck::Kind;
  // One path holds a real backslash followed by x41. Unless the writer doubles that backslash, the
  // reader takes the four characters as an escape for a single A. The other entries try an empty
  // menu list, outer spaces, and a label text whose line break must not split its line.
  recording.Checks = {
      {0, {Kind::OpenMenus, {}, "Main Menu"}},
      {3, {Kind::LabelText, "Main Menu/Card/Play/Caption", "Spielen"}},
      {3, {Kind::OpenMenus, {}, ""}},
      {7, {Kind::LabelText, "Odd \"Path\"/\\x41", "<b>say \"hi\"</b>\n\tÜ \\"}},
      {89, {Kind::OpenMenus, {}, " Main Menu, \"Shop\" Menu\x7f "}},
  };
  return recording;
}

// What was parsed is written once more at the end: the same recording has to give the same text
// again, byte for byte, which goes beyond comparing the values.
TEST(InputRecordingTest, EveryKindOfEventReadsBackExactly) {
  const App::InputRecording recording = EveryKindOfEvent();
  const std::string text = App::WriteInputRecording(recording);
  const App::InputRecordingRead read = App::ParseInputRecording(text, "run.txt");
  ASSERT_TRUE(read.Recording) << read.Error;
  EXPECT_EQ(read.Recording->Header, recording.Header);
  EXPECT_EQ(read.Recording->FrameCount, 90);
  ExpectSameEvents(read.Recording->Events, recording.Events);
  EXPECT_EQ(read.Recording->Checks, recording.Checks);
  EXPECT_EQ(App::WriteInputRecording(*read.Recording), text);
}

// The check and the key press share frame 2 but come from separate lists, so the writer has to
// merge them by frame and put the check first on a tie.
TEST(InputRecordingTest, ChecksAreWrittenBeforeTheEventsOfTheirFrameWithTheirTextsQuoted) {
  App::InputRecording recording;
  recording.Header = {"0.1.0", 1u, {64, 64}};
  recording.FrameCount = 10;
  recording.Events = {{2, Events::Key{KeyCode::Return, true}}};
  recording.Checks = {{2, {App::ScreenCheck::Kind::LabelText, "A/\"B\"", "x\\y\n"}},
                      {9, {App::ScreenCheck::Kind::OpenMenus, {}, "Main Menu, Settings Menu"}}};
  // The inner quotes of the path get a backslash, the backslash in the text is doubled, and the
  // line break becomes \x0A, so a check stays on one line. The menu list runs to the end of its
  // line and needs no quotes.
  EXPECT_THAT(App::WriteInputRecording(recording), ::testing::EndsWith("2 check-text \"A/\\\"B\\\"\" \"x\\\\y\\x0A\"\n"
                                                                       "2 key-down return\n"
                                                                       "9 check-menus Main Menu, Settings Menu\n"
                                                                       "end 10\n"));
}

// Covers what a person may type by hand: a Windows line ending, comments between header lines and
// between events, an indented comment, a blank line, and a comment after the end line without a
// final line break.
TEST(InputRecordingTest, IsReadableTextWithCommentsAndBlankLinesAllowed) {
  const std::string text =
      "towerblaze-input 1\r\n"
      "# written by hand\n"
      "game 0.1.0\n"
      "\n"
      "seed 12345\n"
      "screen 1280 720\n"
      "0 controller-connect 0 Xbox Controller\n"
      "  # the player clicks\n"
      "12 mouse-move 640 360.5\n"
      "12 key-down mouse 0\n"
      "30 key-up mouse 0\n"
      "45 key-down return\n"
      "end 600\n"
      "# done";
  const App::InputRecordingRead read = App::ParseInputRecording(text, "hand.txt");
  ASSERT_TRUE(read.Recording) << read.Error;
  EXPECT_EQ(read.Recording->Header, (App::InputRecordingHeader{"0.1.0", 12345u, {1280, 720}}));
  EXPECT_EQ(read.Recording->FrameCount, 600);
  ExpectSameEvents(read.Recording->Events, {{0, Events::ControllerConnection{0, true, "Xbox Controller"}},
                                            {12, Events::MouseMove{{640.0f, 360.5f}}},
                                            {12, Events::Key{KeyCode::Mouse0, true}},
                                            {30, Events::Key{KeyCode::Mouse0, false}},
                                            {45, Events::Key{KeyCode::Return, true}}});
}

struct DamagedFile {
  std::string Text;
  const char* ErrorMentions;
};

/// Names each case by the message it expects, not by its bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.ErrorMentions; }

constexpr const char* Header = "towerblaze-input 1\ngame 0.1.0\nseed 7\nscreen 640 360\n";

class DamagedRecordings : public ::testing::TestWithParam<DamagedFile> {};

// Damaged text must not make the parser throw: the failure comes back as an empty Recording and a
// message that starts with the name passed in.
TEST_P(DamagedRecordings, AreRefusedWithTheFileTheLineAndWhy) {
  App::InputRecordingRead read;
  EXPECT_NO_THROW(read = App::ParseInputRecording(GetParam().Text, "bad.txt"));
  EXPECT_FALSE(read.Recording);
  EXPECT_THAT(read.Error, ::testing::StartsWith("bad.txt:"));
  EXPECT_THAT(read.Error, ::testing::HasSubstr(GetParam().ErrorMentions));
}

// A file that stops too early has no line to blame, so its message carries the file name alone.
// Several limits are tried just past their end: frames run from 0, so with "end 5" the last usable
// frame is 4 and a press at 5 is refused. 1e39 is a proper decimal number but too large for a
// float, and is refused as nan and inf are.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordings,
    ::testing::Values(
        DamagedFile{"", "bad.txt:1: not a Tower Blaze input recording"},
        DamagedFile{"# towerblaze-input 1\n", "bad.txt:1: not a Tower Blaze input recording"},
        DamagedFile{"{\"settings\": 1}\n", "bad.txt:1: not a Tower Blaze input recording"},
        DamagedFile{"towerblaze-input 2\n", "bad.txt:1: the format version '2'"},
        DamagedFile{"towerblaze-input\n", "bad.txt:1: missing the format version"},
        DamagedFile{"towerblaze-input 1\nseed 7\n", "bad.txt:2: the header expects its 'game' line"},
        DamagedFile{"towerblaze-input 1\ngame 0.1.0\nseed -7\n", "bad.txt:3: the seed"},
        DamagedFile{"towerblaze-input 1\ngame 0.1.0\nseed 4294967296\n", "'4294967296'"},
        DamagedFile{"towerblaze-input 1\ngame 0.1.0\nseed 7\nscreen 640\n", "bad.txt:4: missing the screen height"},
        DamagedFile{"towerblaze-input 1\ngame 0.1.0\nseed 7\nscreen 0 360\n", "bad.txt:4: the screen width"},
        DamagedFile{"towerblaze-input 1\ngame 0.1.0\nseed 7\nscreen 640 360 2\n", "bad.txt:4: unexpected '2'"},
        DamagedFile{"towerblaze-input 1\ngame 0.1.0\n", "bad.txt: the header"},
        DamagedFile{std::string(Header) + "3 key-down mouse 0\n", "bad.txt: no end line"},
        DamagedFile{std::string(Header) + "3 key-down\n", "bad.txt:5: missing a key name"},
        DamagedFile{std::string(Header) + "3 key-down banana\nend 9\n", "bad.txt:5: 'banana' is not the name"},
        DamagedFile{std::string(Header) + "3 key-down none\nend 9\n", "bad.txt:5: 'none'"},
        DamagedFile{std::string(Header) + "3 key-up joystick button 2\nend 9\n", "bad.txt:5: 'joystick button 2'"},
        DamagedFile{std::string(Header) + "3 jump\nend 9\n", "bad.txt:5: 'jump' is not an input event"},
        DamagedFile{std::string(Header) + "three key-down a\nend 9\n", "bad.txt:5: the frame"},
        DamagedFile{std::string(Header) + "-1 key-down a\nend 9\n", "bad.txt:5: the frame"},
        DamagedFile{std::string(Header) + "5 key-down a\n4 key-up a\nend 9\n",
                    "bad.txt:6: frame 4 comes after frame 5"},
        DamagedFile{std::string(Header) + "5 key-down a\nend 5\n", "bad.txt:6: the recording ends after 5 frames"},
        DamagedFile{std::string(Header) + "end 9\n9 key-down a\n", "bad.txt:6: nothing may follow the end line"},
        DamagedFile{std::string(Header) + "end 9\nend 9\n", "bad.txt:6: nothing may follow"},
        DamagedFile{std::string(Header) + "1 mouse-move 3 nan\nend 9\n", "bad.txt:5: the mouse position y"},
        DamagedFile{std::string(Header) + "1 scroll inf 0\nend 9\n", "bad.txt:5: the scroll x"},
        DamagedFile{std::string(Header) + "1 mouse-move 1e39 0\nend 9\n", "bad.txt:5: the mouse position x"},
        DamagedFile{std::string(Header) + "1 touch-begin 0 5\nend 9\n", "bad.txt:5: missing the touch y"},
        DamagedFile{std::string(Header) + "1 controller-axis 16 0 0.5\nend 9\n", "bad.txt:5: the controller slot"},
        DamagedFile{std::string(Header) + "1 controller-axis 0 8 0.5\nend 9\n", "bad.txt:5: the axis must"},
        DamagedFile{std::string(Header) + "1 controller-axis 0 1 1.5\nend 9\n", "bad.txt:5: the axis value"},
        DamagedFile{std::string(Header) + "1 controller-down 0 20\nend 9\n", "bad.txt:5: the button"},
        DamagedFile{std::string(Header) + "1 controller-connect 3\nend 9\n", "bad.txt:5: missing the controller's"},
        DamagedFile{std::string(Header) + "1 controller-connect 3 Pad\\q\nend 9\n", "bad.txt:5: the controller name"},
        DamagedFile{std::string(Header) + "1 controller-connect 3 Pad\\xZZ\nend 9\n", "bad.txt:5: the controller"},
        DamagedFile{std::string(Header) + "1 release-all now\nend 9\n", "bad.txt:5: unexpected 'now'"},
        DamagedFile{std::string(Header) + "5 key-down a\n4 check-menus Main Menu\nend 9\n",
                    "bad.txt:6: frame 4 comes after frame 5"},
        DamagedFile{std::string(Header) + "5 check-menus\n4 key-down a\nend 9\n", "bad.txt:6: frame 4 comes after"},
        DamagedFile{std::string(Header) + "9 check-menus Main Menu\nend 9\n",
                    "bad.txt:6: the recording ends after 9 frames, but has a line for frame 9"},
        DamagedFile{std::string(Header) + "end 9\n3 check-menus\n", "bad.txt:6: nothing may follow"},
        DamagedFile{std::string(Header) + "3 check-text\nend 9\n", "bad.txt:5: missing the label's path in quotes"},
        DamagedFile{std::string(Header) + "3 check-text Main/Title \"x\"\nend 9\n",
                    "bad.txt:5: missing the label's path"},
        DamagedFile{std::string(Header) + "3 check-text \"Main/Title\"\nend 9\n",
                    "bad.txt:5: missing the label's text"},
        DamagedFile{std::string(Header) + "3 check-text \"Main/Title\" \"Play\nend 9\n",
                    "bad.txt:5: the label's text has no"},
        DamagedFile{std::string(Header) + "3 check-text \"Main/Title\nend 9\n",
                    "bad.txt:5: the label's path has no closing quote"},
        DamagedFile{std::string(Header) + "3 check-text \"a\" \"b\\\"\nend 9\n",
                    "bad.txt:5: the label's text has no closing quote"},
        DamagedFile{std::string(Header) + "3 check-text \"a\" \"b\" \"c\"\nend 9\n", "bad.txt:5: unexpected '\"c\"'"},
        DamagedFile{std::string(Header) + "3 check-text \"a\\q\" \"b\"\nend 9\n",
                    "bad.txt:5: the label's path has an escape it cannot read"},
        DamagedFile{std::string(Header) + "3 check-text \"a\" \"\\x4\"\nend 9\n",
                    "bad.txt:5: the label's text has an escape"},
        DamagedFile{std::string(Header) + "3 check-menus Main\\\nend 9\n",
                    "bad.txt:5: the list of open menus has an escape"},
        DamagedFile{std::string(Header) + "1 controller-connect 3 Pad\\\"\nend 9\n",
                    "bad.txt:5: the controller name"}));

class InputRecordingFileTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(Folder); }
  fs::path Folder = TestSupport::MakeTempFolder();
};

TEST_F(InputRecordingFileTest, OnlyARegularFileOfAFewMegabytesIsRead) {
  const fs::path large = Folder / "large.txt";
  {
    // The inner block closes the stream, and so flushes it, before the file is read.
    std::ofstream file(large, std::ios::binary);
    file << Header;
    // The filler alone is as long as the limit, so the header and the end line push the file over
    // it. A run of # reads as a comment, which leaves the size as the only reason to refuse this
    // file.
    file << std::string(App::MaxInputRecordingBytes, '#') << "\nend 1\n";
  }
  const struct {
    fs::path File;
    const char* ErrorMentions;
  } cases[] = {{Folder, "is not a regular file"},
               {Folder / "missing.txt", "no such file"},
               {large, "is larger than the 8388608 bytes"}};
  for (const auto& test : cases) {
    const App::InputRecordingRead read = App::ReadInputRecording(test.File);
    EXPECT_FALSE(read.Recording) << test.File;
    EXPECT_THAT(read.Error, ::testing::StartsWith(test.File.string() + ": "));
    EXPECT_THAT(read.Error, ::testing::HasSubstr(test.ErrorMentions));
  }
}

class InputRecorderTest : public TestSupport::RuntimeFixture {
 protected:
  void TearDown() override {
    fs::remove_all(Folder);
    RuntimeFixture::TearDown();
  }
  fs::path Folder = TestSupport::MakeTempFolder();
};

// An event gets the number of frames that ran before it, which the recorder learns from FrameRan.
// The connection and the first press come before any such call and land in frame 0; the axis
// change comes after two and lands in frame 2.
TEST_F(InputRecorderTest, WritesWhatTheGameReceivedWithTheFrameBeforeWhichItWasFed) {
  const fs::path file = Folder / "run.txt";
  const App::InputRecordingHeader header{"0.1.0", 99u, {800, 600}};
  std::string error;
  std::unique_ptr<App::InputRecorder> recorder = App::InputRecorder::Start(file, header, &error);
  ASSERT_TRUE(recorder) << error;
  Engine::InputSources::ConnectController(2, "  ");
  Engine::InputSources::PressKey(KeyCode::Space);
  Frames(1);
  recorder->FrameRan();
  Frames(1);
  recorder->FrameRan();
  // The reader refuses an axis value of 1.5, so the recording must hold the clamped 1 and not this
  // 4, or it could not be read back.
  Engine::InputSources::SetControllerAxis(2, 1, 4.0f);
  Engine::InputSources::Reset();
  Engine::InputSources::ReleaseKey(KeyCode::Space);
  Frames(1);
  recorder->FrameRan();
  // Three frames have run, so this press would belong to frame 3, while the last frame of a
  // three-frame recording is 2. Finish has to leave it out, since the reader refuses such a line.
  Engine::InputSources::PressKey(KeyCode::A);  // fed, but no frame runs after it
  ASSERT_TRUE(recorder->Finish(&error)) << error;
  recorder.reset();

  const App::InputRecordingRead read = App::ReadInputRecording(file);
  ASSERT_TRUE(read.Recording) << read.Error;
  EXPECT_EQ(read.Recording->Header, header);
  EXPECT_EQ(read.Recording->FrameCount, 3);
  // As the input system took them: the blank name named, the axis clamped, the reset in its place.
  ExpectSameEvents(read.Recording->Events, {{0, Events::ControllerConnection{2, true, "Unnamed Controller"}},
                                            {0, Events::Key{KeyCode::Space, true}},
                                            {2, Events::ControllerAxis{2, 1, 1.0f}},
                                            {2, Events::ReleaseAll{}},
                                            {2, Events::Key{KeyCode::Space, false}}});
}

// The parent folder does not exist, so the file cannot be opened. The failure has to show at
// Start, before a whole run is played for nothing.
TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsSaidAtTheStart) {
  std::string error;
  EXPECT_FALSE(App::InputRecorder::Start(Folder / "missing" / "run.txt", {}, &error));
  EXPECT_THAT(error, ::testing::HasSubstr("run.txt could not be written"));
}

TEST_F(InputRecorderTest, TheReplayFeedsEachFrameItsEventsAndKeepsLiveInputOut) {
  App::InputRecording recording;
  recording.FrameCount = 6;
  // Return goes down and up before the same frame. The table below expects the press in frame 3
  // and the release in frame 4, so a short tap is not lost. ReleaseAll ends the mouse hold that
  // began in frame 1.
  recording.Events = {{1, Events::MouseMove{{10.5f, 20.25f}}},
                      {1, Events::Key{KeyCode::Mouse0, true}},
                      {3, Events::Key{KeyCode::Return, true}},
                      {3, Events::Key{KeyCode::Return, false}},
                      {4, Events::ReleaseAll{}}};
  App::InputReplayer replayer(recording);
  EXPECT_EQ(replayer.FrameCount(), 6);
  // What each frame shows, fed just before it.
  const struct {
    bool MouseDown;
    bool ReturnDown;
    bool ReturnUp;
    bool MouseHeld;
  } frames[] = {{false, false, false, false}, {true, false, false, true},  {false, false, false, true},
                {false, true, false, true},   {false, false, true, false}, {false, false, false, false}};
  for (int frame = 0; frame < 6; ++frame) {
    Engine::InputSources::PressKey(KeyCode::Escape);  // the window's live input
    Engine::InputSources::MoveMouse({999.0f, 999.0f});
    // Has to come before the frame it feeds, and here it also follows the live input, which must
    // leave no trace in that frame.
    replayer.BeforeFrame();
    Frames(1);
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(Engine::Input::GetMouseButtonDown(0), frames[frame].MouseDown);
    EXPECT_EQ(Engine::Input::GetMouseButton(0), frames[frame].MouseHeld);
    EXPECT_EQ(Engine::Input::GetKeyDown(KeyCode::Return), frames[frame].ReturnDown);
    EXPECT_EQ(Engine::Input::GetKeyUp(KeyCode::Return), frames[frame].ReturnUp);
    EXPECT_FALSE(Engine::Input::GetKey(KeyCode::Escape));
    // The recorded move comes before frame 1, so frame 0 has no recorded position to compare. From
    // then on the mouse must stay there in spite of the live moves.
    if (frame > 0) {
      EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vector3(10.5f, 20.25f, 0.0f));
    }
  }
}

// The replayer shuts out live input for as long as it exists. The optional lets the test end its
// life at a chosen point instead of at the closing brace.
TEST_F(InputRecorderTest, LiveInputComesBackOnceTheReplayEnds) {
  std::optional<App::InputReplayer> replayer(std::in_place, App::InputRecording{});
  replayer.reset();
  Engine::InputSources::PressKey(KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
