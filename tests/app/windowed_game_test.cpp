#include "app/windowed_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_app.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/image_file.h"
#include "support/game/offscreen_game_test.h"

namespace {

namespace fs = std::filesystem;

/// Runs the game on SDL's offscreen driver, so that no window shows even where a display exists.
class WindowedGameTest : public TestSupport::OffscreenGameTest {
 protected:
  void SetUp() override {
    OffscreenGameTest::SetUp();
    if (IsSkipped()) return;
    Options.DataDir = Data;
  }

  App::CommandLine Options;
};

TEST_F(WindowedGameTest, ScreenshotOfTheLastFrameHasTheWindowsSize) {
  Options.Frames = 3;
  Options.Resolution = Engine::Vector2Int(320, 180);
  Options.Screenshot = Folder / "shot.png";
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Errors().empty());
  const std::optional<Engine::DecodedImage> shot = Engine::ReadPng(*Options.Screenshot);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width, 320);
  EXPECT_EQ(shot->Height, 180);
  bool oneColour = true;
  for (std::size_t texel = 4; texel < shot->Rgba.size(); texel += 4)
    oneColour = oneColour && std::equal(shot->Rgba.begin(), shot->Rgba.begin() + 4,
                                        shot->Rgba.begin() + static_cast<std::ptrdiff_t>(texel));
  EXPECT_FALSE(oneColour) << "the screenshot shows the drawn scene, not a blank buffer";
  EXPECT_EQ(Engine::Platform::ScreenSize(), Engine::Vector2Int(320, 180));
  EXPECT_EQ(Engine::GlWindow::Current(), nullptr) << "the window closes with the run";
}

TEST_F(WindowedGameTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  Options.Frames = 1;
  Options.Resolution = Engine::Vector2Int(16, 16);
  Options.Screenshot = Folder / "missing" / "shot.png";
  EXPECT_EQ(App::RunGame(Options, "towerblaze"), 1);
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr("The screenshot could not be written"));
  EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr("shot.png"));
}

TEST_F(WindowedGameTest, ScreenshotNeedsAWindowAndAFrameToCapture) {
  struct Case {
    bool Headless;
    std::optional<int> Frames;
    const char* ErrorMentions;
  };
  for (const Case& test :
       {Case{true, 3, "--headless"}, Case{false, std::nullopt, "--frames N"}, Case{false, 0, "at least one frame"}}) {
    Log.Clear();
    Options.Headless = test.Headless;
    Options.Frames = test.Frames;
    Options.Screenshot = Folder / "shot.png";
    EXPECT_EQ(App::RunGame(Options, "towerblaze"), 1) << test.ErrorMentions;
    ASSERT_EQ(Log.Errors().size(), 1u);
    EXPECT_THAT(Log.Errors()[0], ::testing::HasSubstr(test.ErrorMentions));
    EXPECT_FALSE(fs::exists(Folder / "shot.png"));
  }
}

/// How many texels of a region (fractions of the width and height, from the top left as the
/// screen shows it; the decoded rows run bottom first) pass a test.
int CountTexels(const Engine::DecodedImage& shot, float left, float top, float right, float bottom,
                bool (*test)(float r, float g, float b)) {
  int count = 0;
  for (int y = static_cast<int>(top * shot.Height); y < static_cast<int>(bottom * shot.Height); ++y) {
    const auto row = static_cast<std::size_t>(shot.Height - 1 - y);
    for (int x = static_cast<int>(left * shot.Width); x < static_cast<int>(right * shot.Width); ++x) {
      const std::size_t at = (row * static_cast<std::size_t>(shot.Width) + static_cast<std::size_t>(x)) * 4;
      count += test(shot.Rgba[at] / 255.0f, shot.Rgba[at + 1] / 255.0f, shot.Rgba[at + 2] / 255.0f) ? 1 : 0;
    }
  }
  return count;
}

bool IsFlame(float r, float g, float b) { return r > 0.85f && g > 0.3f && g < 0.85f && b < 0.4f; }
bool IsWater(float r, float /*g*/, float b) { return b > 0.6f && b > r + 0.08f; }
bool IsDarkPanel(float r, float g, float b) { return r + g + b < 0.9f; }

TEST_F(WindowedGameTest, TheLevelInPlayShowsTheJetOnABurningTowerUnderTheHud) {
  Options.Resolution = Engine::Vector2Int(640, 360);
  Options.Autoplay = true;
  Options.Seed = 1;
  Options.Frames = 55;  // Play was pressed on the title menu; the level's prompt still waits for the start
  Options.Screenshot = Folder / "waiting.png";
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  fs::remove_all(*Options.DataDir);
  Options.Frames = 112;  // the pilot started and sprays at the first fire
  Options.Screenshot = Folder / "playing.png";
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  const std::optional<Engine::DecodedImage> waiting = Engine::ReadPng(Folder / "waiting.png");
  const std::optional<Engine::DecodedImage> playing = Engine::ReadPng(Folder / "playing.png");
  ASSERT_TRUE(waiting && playing);

  // The tower stands in the middle of the view; its lowest floor burns from the start.
  EXPECT_GT(CountTexels(*playing, 0.3f, 0.4f, 0.7f, 0.9f, IsFlame), 20);
  // Between the weapon at the bottom and the facade, the jet runs only once play has begun.
  const int waterBefore = CountTexels(*waiting, 0.35f, 0.4f, 0.65f, 0.78f, IsWater);
  const int waterDuring = CountTexels(*playing, 0.35f, 0.4f, 0.65f, 0.78f, IsWater);
  EXPECT_GT(waterDuring, waterBefore + 20) << "before " << waterBefore << ", during " << waterDuring;
  // The HUD's badges sit along the top edge, over the bright day sky.
  EXPECT_GT(CountTexels(*playing, 0.01f, 0.01f, 0.15f, 0.07f, IsDarkPanel), 200);
  EXPECT_LT(CountTexels(*playing, 0.01f, 0.12f, 0.15f, 0.18f, IsDarkPanel), 50);
}

}  // namespace
