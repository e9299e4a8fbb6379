#pragma once

#include <string_view>

namespace Engine {

/// The kinds of platform the game can run on; content switches objects on or off by them.
enum class PlatformKind {
  LinuxPlayer,
  WindowsPlayer,
  MacPlayer,
  LinuxEditor,
  WindowsEditor,
  MacEditor,
  Android,
  IPhone,
  WebGL,
  Other,
};

/// Linux, Windows or macOS, as a player or in the editor.
bool IsDesktop(PlatformKind kind);

/// The platform's name as players read it: "Linux", "Windows", "macOS", "Android", "iOS", "WebGL", "Other".
std::string_view PlatformKindName(PlatformKind kind);

}  // namespace Engine
