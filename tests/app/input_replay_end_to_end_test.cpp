/*
 * Runs the whole game twice in one process, first with the autoplay pilot while recording, then
 * from that recording, and compares the saved progress and the last picture. The second run takes
 * only the recording from the first and writes to a data folder and a screenshot of its own, so
 * both results are still there to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "app/input_recording.h"
#include "engine/platform/platform.h"
#include "engine/render/image_file.h"
#include "support/game/offscreen_game_test.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Runs the windowed loop on SDL's offscreen driver, as a machine without a display does.
class InputReplayEndToEndTest : public TestSupport::OffscreenGameTest {
 protected:
};

TEST_F(InputReplayEndToEndTest, AReplayOfThePilotsRunDrawsTheSameLastFrameAndSavesTheSame) {
  App::CommandLine record;
  record.Autoplay = true;
  record.Resolution = Engine::Vector2Int(320, 180);
  record.Frames = 90;  // the pilot has started and sprays at the first fire
  record.Record = Folder / "run.txt";
  record.DataDir = Folder / "recorded";
  record.Screenshot = Folder / "recorded.png";
  ASSERT_EQ(App::RunGame(record, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  const App::InputRecordingRead recording = App::ReadInputRecording(*record.Record);
  ASSERT_TRUE(recording.Recording) << recording.Error;
  EXPECT_EQ(recording.Recording->FrameCount, 90);
  EXPECT_EQ(recording.Recording->Header.Screen, Engine::Vector2Int(320, 180));
  EXPECT_THAT(ReadAll(*record.Record), ::testing::HasSubstr(" key-down mouse 0\n")) << "the pilot pressed to spray";

  // Both runs share one process, so platform state left by the first has to be cleared before the
  // second starts.
  Engine::Platform::ResetForTests();
  App::CommandLine replay;
  // No resolution, frame count or pilot is given here. The 320 by 180 picture checked below
  // therefore shows that the replay took its size from the recording.
  replay.Replay = record.Record;
  replay.DataDir = Folder / "replayed";
  replay.Screenshot = Folder / "replayed.png";
  ASSERT_EQ(App::RunGame(replay, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Warnings().empty()) << ::testing::PrintToString(Log.Warnings());

  EXPECT_EQ(ReadAll(*replay.DataDir / "perstData.txt"), ReadAll(*record.DataDir / "perstData.txt"));
  const std::optional<Engine::DecodedImage> recorded = Engine::ReadPng(*record.Screenshot);
  const std::optional<Engine::DecodedImage> replayed = Engine::ReadPng(*replay.Screenshot);
  ASSERT_TRUE(recorded && replayed);
  EXPECT_EQ(replayed->Width, 320);
  EXPECT_EQ(replayed->Height, 180);
  EXPECT_TRUE(replayed->Rgba == recorded->Rgba) << "the replay's last frame differs from the recorded run's";
}

}  // namespace
