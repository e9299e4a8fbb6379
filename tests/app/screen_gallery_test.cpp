// The gallery and the quit through the windowed loop, on SDL's offscreen driver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/image_file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class ScreenGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = getenv("SDL_VIDEODRIVER");
    if (driver != nullptr) _previousDriver = driver;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    if (!Engine::GlWindow::Create({.Size = {8, 8}, .Hidden = true}, &error))
      GTEST_SKIP() << "no OpenGL context here: " << error;
    Options.DataDir = Folder / "data";
  }
  void TearDown() override {
    if (_previousDriver) {
      setenv("SDL_VIDEODRIVER", _previousDriver->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    Engine::Platform::ResetForTests();
    fs::remove_all(Folder);
  }

  TestSupport::LogCapture Log;
  fs::path Folder = TestSupport::MakeTempFolder();
  App::CommandLine Options;

 private:
  std::optional<std::string> _previousDriver;
};

TEST_F(ScreenGalleryTest, WritesOnePictureOfEachScreenOrWarnsWhyNot) {
  Options.Resolution = Engine::Vector2Int(160, 90);
  Options.Screenshots = Folder / "shots" / "de";
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  EXPECT_TRUE(Log.Errors().empty());
  int written = 0;
  for (const char* name : {"01-main-menu.png", "02-shop.png", "03-shop-confirm.png", "04-settings.png", "05-level.png",
                           "06-pause.png", "07-victory.png", "08-defeat.png"}) {
    const fs::path file = *Options.Screenshots / name;
    if (!fs::exists(file)) {
      EXPECT_THAT(Log.Warnings(), ::testing::Contains(::testing::HasSubstr(std::string("no ") + name + ": ")));
      continue;
    }
    ++written;
    const std::optional<Engine::DecodedImage> picture = Engine::ReadPng(file);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->Width, 160) << name;
    EXPECT_EQ(picture->Height, 90) << name;
  }
  for (const char* screen : {"01-main-menu.png", "05-level.png", "06-pause.png", "07-victory.png", "08-defeat.png"})
    EXPECT_TRUE(fs::exists(*Options.Screenshots / screen)) << screen << " has every screen it needs";
  EXPECT_THAT(Log.Texts(Engine::LogLevel::Info),
              ::testing::Contains("The gallery took " + std::to_string(written) + " pictures."));
}

TEST_F(ScreenGalleryTest, AQuitAskedForEndsTheWindowedRunAfterThatFrame) {
  Options.Resolution = Engine::Vector2Int(64, 36);
  Options.Record = Folder / "run.txt";
  Options.Seed = 2;
  Engine::Platform::RequestQuit();
  ASSERT_EQ(App::RunGame(Options, "towerblaze"), 0) << ::testing::PrintToString(Log.Errors());
  std::ifstream file(*Options.Record, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_THAT(text.str(), ::testing::EndsWith("\nend 1\n")) << "one frame ran, not the offscreen run's 600";
}

}  // namespace
