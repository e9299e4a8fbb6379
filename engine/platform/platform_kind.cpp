/*
 * Sorts platform kinds by whether they are desktop systems and by display name. Both switches list
 * the enumerators without a default, so a compiler that checks enum switches can point out a newly
 * added kind. The player and editor kinds of one system give the same answer.
 */
#include "engine/platform/platform_kind.h"

namespace Engine {

bool IsDesktop(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::LinuxPlayer:
    case PlatformKind::WindowsPlayer:
    case PlatformKind::MacPlayer:
    case PlatformKind::LinuxEditor:
    case PlatformKind::WindowsEditor:
    case PlatformKind::MacEditor:
      return true;
    case PlatformKind::Android:
    case PlatformKind::IPhone:
    case PlatformKind::WebGL:
    case PlatformKind::Other:
      return false;
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return false;
}

std::string_view PlatformKindName(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::LinuxPlayer:
    case PlatformKind::LinuxEditor:
      return "Linux";
    case PlatformKind::WindowsPlayer:
    case PlatformKind::WindowsEditor:
      return "Windows";
    case PlatformKind::MacPlayer:
    case PlatformKind::MacEditor:
      return "macOS";
    case PlatformKind::Android:
      return "Android";
    case PlatformKind::IPhone:
      return "iOS";
    case PlatformKind::WebGL:
      return "WebGL";
    case PlatformKind::Other:
      return "Other";
  }
  return "Other";
}

}  // namespace Engine
