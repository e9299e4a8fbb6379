/*
 * Holds the application's process-wide state in one static PlatformState and answers questions
 * about the machine it runs on. The setters for pause, screen size and full screen store the new
 * value first and then call the listeners, so a listener that asks Platform sees the new state.
 * The data folder is worked out again on each request, while the device identifier is kept after
 * the first. The state has no lock, so calls have to come from one thread at a time.
 */
#include "engine/platform/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/events/listener_table.h"
#include "engine/platform/device_identifier.h"
#include "engine/platform/openable_link.h"
#include "engine/platform/process_launcher.h"

namespace Engine {
namespace {

constexpr std::string_view ApplicationFolderName = "towerblaze";
constexpr Vector2Int DefaultScreenSize{1280, 720};

std::vector<Resolution> DefaultResolutions() { return {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}}; }

template <typename Listener>
struct ListenerEntry {
  ListenerHandle Handle;
  Listener Call;
};

/// A listener list, shared weakly with the subscriptions to it; a reset makes new lists.
template <typename Listener>
using ListenerList = std::shared_ptr<Detail::ListenerTable<ListenerEntry<Listener>>>;

// The lists are dereferenced without a null check, so each one has to exist from the start.
template <typename Listener>
ListenerList<Listener> EmptyList() {
  return std::make_shared<Detail::ListenerTable<ListenerEntry<Listener>>>();
}

struct PlatformState {
  // When set, it wins over the environment variables and the home folder.
  std::optional<std::filesystem::path> DataFolderOverride;
  // The folder DataFolder last prepared, so each folder is created (or its failure logged) once.
  std::optional<std::filesystem::path> PreparedFolder;
  std::optional<PlatformKind> KindOverride;
  // Filled on the first request and then kept, even if the data folder changes later; a reset
  // clears it.
  std::optional<std::string> DeviceIdentifier;
  // While this is empty, links go to xdg-open.
  Platform::LinkLauncher Launcher;
  bool Paused = false;
  bool QuitRequested = false;
  ListenerList<Platform::PauseListener> PauseListeners = EmptyList<Platform::PauseListener>();
  ListenerList<Platform::ScreenListener> ScreenListeners = EmptyList<Platform::ScreenListener>();
  // Handles are never reused, not even across resets, so a stale handle cannot remove a newer listener.
  Platform::PauseListenerHandle NextHandle = 1;
  Vector2Int ScreenSize = DefaultScreenSize;
  bool FullScreen = false;
  std::vector<Resolution> Resolutions = DefaultResolutions();
  Resolution CurrentResolution{1920, 1080, 60};
};

// Built on first use, so code that runs during static initialisation can already call Platform.
PlatformState& State() {
  static PlatformState state;
  return state;
}

// Android has to be tested before Linux because its compilers define __linux__ too; the other way
// round, Android builds would report LinuxPlayer.
constexpr PlatformKind BuildKind() {
#if defined(__ANDROID__)
  return PlatformKind::Android;
#elif defined(__linux__)
  return PlatformKind::LinuxPlayer;
#elif defined(_WIN32)
  return PlatformKind::WindowsPlayer;
#elif defined(__APPLE__)
  return PlatformKind::MacPlayer;
#else
  return PlatformKind::Other;
#endif
}

// A relative path is resolved against the working directory at the time of the call. If that
// fails, the path is returned as given.
std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute;
}

// Unset and empty variables both give an empty view. The view points into the environment itself,
// so use it before the variable can change.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// The value of an environment variable that must hold an absolute path; relative values are ignored.
std::optional<std::filesystem::path> AbsoluteEnvironmentPath(const char* name) {
  const std::filesystem::path value(Environment(name));
  if (value.empty() || !value.is_absolute()) return std::nullopt;
  return value;
}

std::optional<std::filesystem::path> PasswordDatabaseHome() {
  // sysconf gives -1 when the system names no size, and 16384 bytes are used then. The strings of
  // `entry` live in this buffer, so the home path is copied out before returning.
  long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is not an error: the call returns 0 and leaves `found` null, so both
  // have to be tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  const std::filesystem::path home(found->pw_dir == nullptr ? "" : found->pw_dir);
  if (home.empty() || !home.is_absolute()) return std::nullopt;
  return home;
}

std::optional<std::filesystem::path> HomeFolder() {
  if (auto home = AbsoluteEnvironmentPath("HOME")) return home;
  return PasswordDatabaseHome();
}

// The first source that yields a folder wins. The override and TOWERBLAZE_DATA_DIR name the folder
// itself, while the other two get the application's folder name appended: with only
// HOME=/home/player set, the result is /home/player/.local/share/towerblaze.
std::optional<std::filesystem::path> ChosenDataFolder() {
  if (const auto& folder = State().DataFolderOverride) return Absolute(*folder);
  // A relative value is accepted here and made absolute, unlike the variables read through
  // AbsoluteEnvironmentPath.
  if (const std::string_view folder = Environment("TOWERBLAZE_DATA_DIR"); !folder.empty()) {
    return Absolute(std::filesystem::path(folder));
  }
  if (auto xdgData = AbsoluteEnvironmentPath("XDG_DATA_HOME")) return *xdgData / ApplicationFolderName;
  if (auto home = HomeFolder()) return *home / ".local" / "share" / ApplicationFolderName;
  return std::nullopt;
}

// Where data goes when no home folder is known at all: better kept for this session than lost.
std::filesystem::path FallbackDataFolder() {
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  return (error ? std::filesystem::path("/tmp") : temporary) / ApplicationFolderName;
}

void CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is not an error, so preparing one again is harmless.
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error("Platform: could not create the data folder " + folder.string() + ": " + error.message());
}

// The link as it can be shown in a log line: control characters would break or forge lines.
std::string Printable(std::string_view text) {
  std::string printable(text);
  std::replace_if(
      printable.begin(), printable.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7f; }, '?');
  return printable;
}

// Calls each listener of a snapshot of the list, so listeners may add or remove listeners; a failing
// listener is logged and the others still run.
template <typename Listener, typename... Args>
void CallListeners(const ListenerList<Listener>& listeners, const char* what, Args... args) {
  // A listener removed during the round is still called in it, and one added during the round is
  // first called on the next change.
  const auto snapshot = listeners->Entries;
  for (const ListenerEntry<Listener>& entry : snapshot) {
    try {
      entry.Call(args...);
    } catch (const std::exception& error) {
      Log::Error(std::string("Platform: a ") + what + " listener failed: " + error.what());
    }
  }
}

template <typename Listener>
std::uint64_t AddListener(const ListenerList<Listener>& listeners, Listener listener, const char* what) {
  // Refusing an empty callable here keeps the mistake at its source instead of at the next event.
  // It is thrown before a handle is taken.
  if (!listener) throw NullReferenceError(std::string("Platform: a ") + what + " listener must be callable");
  // Pause and screen listeners draw from the same counter, so a number stands for one listener
  // across both lists.
  const std::uint64_t handle = State().NextHandle++;
  listeners->Entries.push_back({ListenerHandle{handle}, std::move(listener)});
  return handle;
}

// Registers like AddListener, but ties the handle to its list in a subscription object instead of
// returning the bare number.
template <typename Listener>
ListenerSubscription SubscribeListener(const ListenerList<Listener>& listeners, Listener listener, const char* what) {
  const std::uint64_t handle = AddListener(listeners, std::move(listener), what);
  return ListenerSubscription(listeners, ListenerHandle{handle});
}

bool IsPositive(Vector2Int size) { return size.x > 0 && size.y > 0; }

void WarnIgnoredScreenSize(Vector2Int size) {
  Log::Warning("Platform: ignored a screen size of " + std::to_string(size.x) + " x " + std::to_string(size.y));
}

}  // namespace

std::filesystem::path Platform::DataFolder() {
  const std::optional<std::filesystem::path> chosen = ChosenDataFolder();
  const std::filesystem::path folder = chosen ? *chosen : FallbackDataFolder();
  PlatformState& state = State();
  // An empty optional differs from any path, so the first call always prepares its folder. Only
  // the latest one is remembered: going from A to B and back to A prepares A twice.
  if (state.PreparedFolder != folder) {
    // Recorded before the attempt, so a folder that could not be created is not tried and logged
    // again on every call.
    state.PreparedFolder = folder;
    if (!chosen) Log::Error("Platform: no home folder is known; keeping data in " + folder.string());
    CreateFolder(folder);
  }
  return folder;
}

void Platform::SetDataFolderOverride(std::optional<std::filesystem::path> folder) {
  State().DataFolderOverride = std::move(folder);
}

PlatformKind Platform::Kind() { return State().KindOverride.value_or(BuildKind()); }

void Platform::SetKindOverride(std::optional<PlatformKind> kind) { State().KindOverride = kind; }

std::string_view Platform::Name() { return PlatformKindName(Kind()); }

std::string Platform::DeviceIdentifier() {
  std::optional<std::string>& cached = State().DeviceIdentifier;
  if (!cached) {
    const std::optional<std::string> machineId = ReadMachineId(MachineIdLocations());
    // The data folder is asked for only without a machine id, so otherwise this call creates no
    // folder.
    cached = machineId ? DeviceIdentifierFromMachineId(*machineId) : StoredDeviceIdentifier(DataFolder());
  }
  return *cached;
}

Engine::SystemLanguage Platform::SystemLanguage() {
  return SystemLanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string_view Platform::ApplicationVersion() { return TOWERBLAZE_VERSION; }

bool Platform::OpenLink(std::string_view url) {
  // This test comes before the launcher is chosen, so a replacement launcher also receives only
  // links that passed it.
  if (!IsOpenableLink(url)) {
    Log::Warning("Platform: refused to open the link \"" + Printable(url) + "\"");
    return false;
  }
  const std::string link(url);
  // A copy, so a launcher that replaces itself is not destroyed while it runs.
  const LinkLauncher launcher = State().Launcher;
  return launcher ? launcher(link) : LaunchDetached({"xdg-open", link});
}

void Platform::SetLinkLauncher(LinkLauncher launcher) { State().Launcher = std::move(launcher); }

bool Platform::ApplicationPaused() { return State().Paused; }

// The request stays set until ResetForTests; there is no call to withdraw it.
void Platform::RequestQuit() { State().QuitRequested = true; }

bool Platform::QuitRequested() { return State().QuitRequested; }

void Platform::SetApplicationPaused(bool paused) {
  PlatformState& state = State();
  // Listeners hear changes only. As the new value is stored before they are called, a listener
  // that sets the same value again returns here instead of starting another round.
  if (state.Paused == paused) return;
  state.Paused = paused;
  CallListeners(state.PauseListeners, "pause", paused);
}

Platform::PauseListenerHandle Platform::AddPauseListener(PauseListener listener) {
  return AddListener(State().PauseListeners, std::move(listener), "pause");
}

ListenerSubscription Platform::SubscribePause(PauseListener listener) {
  return SubscribeListener(State().PauseListeners, std::move(listener), "pause");
}

bool Platform::RemovePauseListener(PauseListenerHandle handle) {
  return State().PauseListeners->Remove(ListenerHandle{handle});
}

Vector2Int Platform::ScreenSize() { return State().ScreenSize; }

void Platform::SetScreenSize(Vector2Int size) {
  if (!IsPositive(size)) return WarnIgnoredScreenSize(size);
  PlatformState& state = State();
  if (state.ScreenSize == size) return;
  state.ScreenSize = size;
  // Screen listeners get no arguments, so they have to ask Platform for the size.
  CallListeners(state.ScreenListeners, "screen");
}

// Stores the size without calling the screen listeners. A later SetScreenSize with the same size
// is silent too, since it finds nothing changed.
void Platform::ReportScreenSize(Vector2Int size) {
  if (!IsPositive(size)) return WarnIgnoredScreenSize(size);
  State().ScreenSize = size;
}

bool Platform::FullScreen() { return State().FullScreen; }

void Platform::SetFullScreen(bool fullScreen) {
  PlatformState& state = State();
  if (state.FullScreen == fullScreen) return;
  state.FullScreen = fullScreen;
  // Full-screen changes share the list with size changes, so a listener cannot tell from the call
  // which of the two happened.
  CallListeners(state.ScreenListeners, "screen");
}

Platform::ScreenListenerHandle Platform::AddScreenListener(ScreenListener listener) {
  return AddListener(State().ScreenListeners, std::move(listener), "screen");
}

ListenerSubscription Platform::SubscribeScreen(ScreenListener listener) {
  return SubscribeListener(State().ScreenListeners, std::move(listener), "screen");
}

bool Platform::RemoveScreenListener(ScreenListenerHandle handle) {
  return State().ScreenListeners->Remove(ListenerHandle{handle});
}

std::vector<Resolution> Platform::Resolutions() { return State().Resolutions; }

// The list is taken as it comes, unsorted and unchecked, even when empty; ReportDisplayModes
// tidies its list beforehand.
void Platform::SetResolutions(std::vector<Resolution> resolutions) { State().Resolutions = std::move(resolutions); }

Resolution Platform::CurrentResolution() { return State().CurrentResolution; }

void Platform::SetCurrentResolution(Resolution resolution) {
  // Only the size is checked. A refresh rate of 0 is let through, which is what SDL reports when
  // the rate is unspecified.
  if (resolution.Width <= 0 || resolution.Height <= 0) {
    Log::Warning("Platform: ignored a display mode of " + std::to_string(resolution.Width) + " x " +
                 std::to_string(resolution.Height));
    return;
  }
  State().CurrentResolution = resolution;
}

void Platform::ResetForTests() {
  PlatformState& state = State();
  // Saved first because the fresh state starts counting at 1 again: if the next handle was 5, it
  // is still 5 after the reset.
  const PauseListenerHandle nextHandle = state.NextHandle;
  state = PlatformState{};
  state.NextHandle = nextHandle;
}

}  // namespace Engine
