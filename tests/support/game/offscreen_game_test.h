#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace TestSupport {

/// Runs the whole game's windowed loop on SDL's offscreen driver, as a machine without a display
/// does, so that no window shows even where a display exists. Skipped, with the reason, where no
/// OpenGL 3.3 context can be made. Each test has its own folder (removed afterwards) and log.
class OffscreenGameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  LogCapture Log;
  std::filesystem::path Folder = MakeTempFolder();
  /// Where the game keeps its save files in the test.
  std::filesystem::path Data = Folder / "data";

 private:
  std::optional<std::string> _previousDriver;
};

}  // namespace TestSupport
