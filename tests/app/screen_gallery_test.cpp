// The gallery and the quit through the windowed loop, on SDL's offscreen driver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "engine/platform/platform.h"
#include "engine/render/image_file.h"
#include "support/game/offscreen_game_test.h"

namespace {

namespace fs = std::filesystem;

// Holds the options both gallery and quit tests start from; each test adds its own before its
// single RunGame.
class ScreenGalleryTest : public TestSupport::OffscreenGameTest {
 protected:
  void SetUp() override {
    OffscreenGameTest::SetUp();
    if (IsSkipped()) return;
    Options.DataDir = Data;
  }

  App::CommandLine Options;
};

TEST_F(ScreenGalleryTest, WritesOnePictureOfEachScreenOrWarnsWhyNot) {
  Options.Resolution = Engine::Vector2Int(160, 90);
  // Nothing in the test creates this nested folder, so the run has to make it before it can write
  // there.
  Options.Screenshots = Folder / "shots" / "de";
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Errors().empty());
  int written = 0;
  for (const char* name : {"01-main-menu.png", "02-shop.png", "03-shop-confirm.png", "04-settings.png", "05-level.png",
                           "06-pause.png", "07-victory.png", "08-defeat.png"}) {
    const fs::path file = *Options.Screenshots / name;
    if (!fs::exists(file)) {
      // A missing picture is accepted only if a warning names it, such as one containing "no
      // 02-shop.png: ".
      EXPECT_THAT(Log.Warnings(), ::testing::Contains(::testing::HasSubstr(std::string("no ") + name + ": ")));
      continue;
    }
    // Counts the files really found, to be compared below with the total the run reports.
    ++written;
    const std::optional<Engine::DecodedImage> picture = Engine::ReadPng(file);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->Width, 160) << name;
    EXPECT_EQ(picture->Height, 90) << name;
  }
  // A warning does not excuse these five; only the shop, its confirmation and the settings may be
  // missing.
  for (const char* screen : {"01-main-menu.png", "05-level.png", "06-pause.png", "07-victory.png", "08-defeat.png"})
    EXPECT_TRUE(fs::exists(*Options.Screenshots / screen)) << screen << " has every screen it needs";
  EXPECT_THAT(Log.Texts(Engine::LogLevel::Info),
              ::testing::Contains("The gallery took " + std::to_string(written) + " pictures."));
}

TEST_F(ScreenGalleryTest, AQuitAskedForEndsTheWindowedRunAfterThatFrame) {
  Options.Resolution = Engine::Vector2Int(64, 36);
  Options.Record = Folder / "run.txt";
  Options.Seed = 2;
  // Asked for before the run starts, so the loop meets the request in its very first frame.
  Engine::Platform::RequestQuit();
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  // The recording tells how many frames ran, because it closes with an "end" line carrying the
  // count. It is opened only after RunGame has returned, and in binary so that the line ends are
  // compared exactly.
  std::ifstream file(*Options.Record, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_THAT(text.str(), ::testing::EndsWith("\nend 1\n")) << "one frame ran, not the offscreen run's 600";
}

}  // namespace
