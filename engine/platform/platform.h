#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/listener_subscription.h"
#include "engine/math/vector.h"
#include "engine/platform/platform_kind.h"
#include "engine/platform/resolution.h"
#include "engine/platform/system_language.h"

namespace Engine {

/// What the game asks of the machine it runs on: folders, identity, language, screen, links and the
/// application's pause state. Process-wide; call it from the main thread.
class Platform {
 public:
  using LinkLauncher = std::function<bool(const std::string&)>;
  using PauseListener = std::function<void(bool)>;
  using PauseListenerHandle = std::uint64_t;
  using ScreenListener = std::function<void()>;
  using ScreenListenerHandle = std::uint64_t;

  Platform() = delete;

  /// The per-application data folder, created on first use. Chosen from, in order: the override,
  /// TOWERBLAZE_DATA_DIR, $XDG_DATA_HOME/towerblaze (absolute values only), $HOME/.local/share/towerblaze.
  /// If it cannot be created an error line is logged and the path is still returned.
  static std::filesystem::path DataFolder();
  /// Moves the data folder (the --data-dir flag, tests); nullopt returns to the environment's choice.
  static void SetDataFolderOverride(std::optional<std::filesystem::path> folder);

  /// The kind of platform running, or the override when one is set (to emulate a phone).
  static PlatformKind Kind();
  static void SetKindOverride(std::optional<PlatformKind> kind);
  /// The running kind's name: "Linux", "Windows", "macOS", "Android", "iOS", ...
  static std::string_view Name();

  /// A stable identifier of this device for this game (64 hex characters), derived one-way from the machine
  /// id; without a machine id, a random one kept in the data folder.
  static std::string DeviceIdentifier();
  static Engine::SystemLanguage SystemLanguage();
  /// The build's version, e.g. "0.1.0".
  static std::string_view ApplicationVersion();

  /// Opens an http, https or mailto link in the system's handler. Other links are refused with a warning.
  /// Returns whether the opener was started; it is not waited for.
  static bool OpenLink(std::string_view url);
  /// Receives every accepted link instead of xdg-open (tests); an empty function restores xdg-open.
  static void SetLinkLauncher(LinkLauncher launcher);

  /// Whether the application is paused (window minimised or out of focus).
  static bool ApplicationPaused();
  /// Stores the flag and, when it changes, calls every pause listener with it, in the order they were added,
  /// over a snapshot taken when the call begins. An exception from a listener is logged; the rest still run.
  static void SetApplicationPaused(bool paused);
  static PauseListenerHandle AddPauseListener(PauseListener listener);
  /// A pause listener kept as long as the returned subscription (or until the next reset).
  static ListenerSubscription SubscribePause(PauseListener listener);
  /// Removes exactly the listener the handle was given for; returns whether it was there.
  static bool RemovePauseListener(PauseListenerHandle handle);

  /// Asks the game's loop to end after the frame it is in (the menu's Quit); it cannot be taken back.
  static void RequestQuit();
  static bool QuitRequested();

  /// The game's screen (window) size in pixels; 1280 x 720 until a window reports its own.
  static Vector2Int ScreenSize();
  /// Asks for a new screen size (the settings menu): ignores sizes that are not positive, with a
  /// warning, and keeps the previous size; a new size is passed on to the screen listeners.
  static void SetScreenSize(Vector2Int size);
  /// The size the window has taken (its drawable pixels), as the window reports it; stored without
  /// calling the screen listeners, so the window is not asked to take the size it already has.
  /// Sizes that are not positive are ignored with a warning.
  static void ReportScreenSize(Vector2Int size);
  static bool FullScreen();
  /// Asks for full screen or a window; a change is passed on to the screen listeners.
  static void SetFullScreen(bool fullScreen);
  /// Called with no arguments after the game asked for another screen size or full-screen state (read
  /// them from `ScreenSize` and `FullScreen`), so that the window follows. Order and failures as for
  /// the pause listeners.
  static ScreenListenerHandle AddScreenListener(ScreenListener listener);
  /// A screen listener kept as long as the returned subscription (or until the next reset).
  static ListenerSubscription SubscribeScreen(ScreenListener listener);
  /// Removes exactly the listener the handle was given for; returns whether it was there.
  static bool RemoveScreenListener(ScreenListenerHandle handle);
  /// The display modes on offer; a fixed list of common 60 Hz modes until a window reports the display's.
  static std::vector<Resolution> Resolutions();
  static void SetResolutions(std::vector<Resolution> resolutions);
  /// The display's own current mode (not the window's size); 1920 x 1080 at 60 Hz until a window
  /// reports the display's. Modes that are not positive are ignored with a warning.
  static Resolution CurrentResolution();
  static void SetCurrentResolution(Resolution resolution);

  /// Restores every override, flag and listener list to its default.
  static void ResetForTests();
};

}  // namespace Engine
