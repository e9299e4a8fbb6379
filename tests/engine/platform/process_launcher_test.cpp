/*
 * Checks launching a command without waiting on its work: success shows in the return value and
 * leaves the log empty, while a failure returns false and logs one error.
 */
#include "engine/platform/process_launcher.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(LaunchDetached, StartsAProgramFoundOnThePath) {
  TestSupport::LogCapture log;
  EXPECT_TRUE(Engine::LaunchDetached({"true"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST(LaunchDetached, ReportsAProgramThatCannotBeStarted) {
  TestSupport::LogCapture log;
  EXPECT_FALSE(Engine::LaunchDetached({"towerblaze-no-such-program", "argument"}));
  ASSERT_EQ(log.Errors().size(), 1u);
  // The error has to name the program, so that the log alone tells which launch failed.
  EXPECT_NE(log.Errors()[0].find("towerblaze-no-such-program"), std::string::npos);
}

TEST(LaunchDetached, RefusesAnEmptyCommand) {
  TestSupport::LogCapture log;
  EXPECT_FALSE(Engine::LaunchDetached({}));
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
