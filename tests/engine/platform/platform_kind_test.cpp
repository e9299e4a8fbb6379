/*
 * Checks the desktop flag and the display name of platform kinds against one table.
 */
#include "engine/platform/platform_kind.h"

#include <gtest/gtest.h>

namespace {

using Engine::PlatformKind;

TEST(PlatformKind, DesktopMeansLinuxWindowsOrMacAsPlayerOrEditor) {
  // Player and editor kinds of one system share a name, so LinuxPlayer and LinuxEditor both give
  // "Linux" and the name alone cannot tell them apart. Android and iOS have names but do not count
  // as desktop.
  const struct {
    PlatformKind Kind;
    bool Desktop;
    const char* Name;
  } cases[] = {
      {PlatformKind::LinuxPlayer, true, "Linux"},     {PlatformKind::WindowsPlayer, true, "Windows"},
      {PlatformKind::MacPlayer, true, "macOS"},       {PlatformKind::LinuxEditor, true, "Linux"},
      {PlatformKind::WindowsEditor, true, "Windows"}, {PlatformKind::MacEditor, true, "macOS"},
      {PlatformKind::Android, false, "Android"},      {PlatformKind::IPhone, false, "iOS"},
      {PlatformKind::WebGL, false, "WebGL"},          {PlatformKind::Other, false, "Other"},
  };
  for (const auto& [kind, desktop, name] : cases) {
    EXPECT_EQ(Engine::IsDesktop(kind), desktop) << name;
    EXPECT_EQ(Engine::PlatformKindName(kind), name);
  }
}

}  // namespace
