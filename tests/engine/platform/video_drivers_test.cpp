/*
 * Checks the order in which video drivers are tried, given the environment and a flag that forces
 * offscreen drawing. Every expected list ends with "offscreen", so there is something left to try
 * when no display works.
 */
#include "engine/platform/video_drivers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Drivers = std::vector<std::string>;

TEST(VideoDriversTest, OnlyTheDisplaysTheEnvironmentNamesAreTriedBeforeDrawingOffscreen) {
  struct Case {
    std::map<std::string, std::string> Environment;
    bool ForceOffscreen;
    Drivers Expected;
  };
  // An empty variable counts as unset. SDL_VIDEODRIVER replaces the drivers guessed from the
  // displays, and naming "offscreen" there must not list it twice. The flag overrides even
  // SDL_VIDEODRIVER.
  for (const Case& test : {
           Case{{}, false, {"offscreen"}},
           Case{{{"DISPLAY", ":0"}}, false, {"x11", "offscreen"}},
           Case{{{"WAYLAND_DISPLAY", "wayland-0"}}, false, {"wayland", "offscreen"}},
           Case{{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false, {"x11", "wayland", "offscreen"}},
           Case{{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false, {"offscreen"}},
           Case{{{"SDL_VIDEODRIVER", "wayland"}, {"DISPLAY", ":0"}}, false, {"wayland", "offscreen"}},
           Case{{{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", ":0"}}, false, {"offscreen"}},
           Case{{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":0"}}, true, {"offscreen"}},
       }) {
    // Returns null for a missing variable, so the case with empty values tests something different
    // from the first one.
    const auto read = [&](const char* name) -> const char* {
      const auto found = test.Environment.find(name);
      return found == test.Environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(Engine::VideoDriverOrder(read, test.ForceOffscreen), test.Expected)
        << ::testing::PrintToString(test.Environment) << " forced " << test.ForceOffscreen;
  }
}

}  // namespace
