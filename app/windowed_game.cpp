#include "app/windowed_game.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_pacer.h"
#include "app/game_start.h"
#include "app/input_recording_session.h"
#include "app/player_screenshot.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/display_modes.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/platform/window_follower.h"
#include "engine/render/gl/gl_render_system.h"
#include "engine/render/screenshot.h"
#include "engine/runtime/runtime.h"

namespace App {
namespace {

/// Ten seconds of play at 60 frames per second.
constexpr int OffscreenFrames = 600;

std::unique_ptr<Engine::GlWindow> OpenWindow(const CommandLine& options) {
  std::string error;
  auto window = Engine::GlWindow::Create(
      {.Size = options.Resolution.value_or(Engine::Platform::ScreenSize()), .FullScreen = options.FullScreen}, &error);
  if (!window) {
    Engine::Log::Error("The game window could not be opened: " + error);
    return nullptr;
  }
  if (window->Offscreen()) Engine::Log::Info("No display to show a window on: drawing offscreen.");
  return window;
}

/// A window manager makes a full-screen window cover its display; where none runs, nobody does,
/// while SDL still takes the window for the display's size and draws past its edges. So the window
/// is first put over the whole display, then made full screen.
void CoverDisplay(Engine::GlWindow& window) {
  SDL_Window* handle = window.Handle();
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(handle), 0), &bounds) != 0) return;
  SDL_SetWindowFullscreen(handle, 0);
  SDL_SetWindowPosition(handle, bounds.x, bounds.y);
  SDL_SetWindowSize(handle, bounds.w, bounds.h);
  SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// Tells the platform what the window and its display are like before the game first looks.
void ReportWindow(const Engine::GlWindow& window, const CommandLine& options) {
  Engine::Platform::SetFullScreen(options.FullScreen);
  Engine::Platform::ReportScreenSize(window.DrawableSize());
  const int display = SDL_GetWindowDisplayIndex(window.Handle());
  Engine::ReportDisplayModes(display < 0 ? 0 : display);
}

FramePacing PacingFor(const Engine::GlWindow& window) {
  if (window.Offscreen()) return FramePacing::FixedStep;
  return SDL_GL_GetSwapInterval() != 0 ? FramePacing::VSync : FramePacing::Sleep;
}

/// Keeps a system in the runtime's frame for as long as it lives.
class SystemRegistration {
 public:
  SystemRegistration(Engine::Runtime& runtime, Engine::RuntimeSystem& system) : _runtime(runtime), _system(system) {
    _runtime.AddSystem(_system);
  }
  ~SystemRegistration() { _runtime.RemoveSystem(_system); }
  SystemRegistration(const SystemRegistration&) = delete;
  SystemRegistration& operator=(const SystemRegistration&) = delete;

 private:
  Engine::Runtime& _runtime;
  Engine::RuntimeSystem& _system;
};

/// How many frames to run: as asked, else until the window closes or the tour or the gallery is
/// over; offscreen nobody can close it, so another run stops after `OffscreenFrames`.
std::optional<int> FrameLimit(const Engine::GlWindow& window, const CommandLine& options) {
  if (options.Frames || !window.Offscreen() || options.Tour || options.Screenshots) return options.Frames;
  Engine::Log::Info("Drawing " + std::to_string(OffscreenFrames) +
                    " frames offscreen (--frames N runs more or fewer).");
  return OffscreenFrames;
}

/// Draws one frame and presents it, writing it to `screenshot` first when asked, and to the
/// player's pictures when F12 went down; returns false when the asked-for screenshot failed.
bool DrawFrame(Engine::GlWindow& window, Engine::Runtime& runtime, float seconds,
               const std::optional<std::filesystem::path>& screenshot) {
  runtime.Tick(seconds);  // draws the frame through the render system
  if (Engine::Input::GetKeyDown(Engine::KeyCode::F12)) SavePlayerScreenshot();
  if (screenshot) {
    std::string error;
    if (!Engine::CaptureScreenshot(*screenshot, &error)) {
      Engine::Log::Error("The screenshot could not be written: " + error);
      return false;
    }
    Engine::Log::Info("Wrote the screenshot " + screenshot->string());
  }
  window.SwapBuffers();
  return true;
}

/// The length of the frame about to run: the fixed step when the run must repeat (the pacer still
/// paces a window to real time), else what the pacer measured.
float StepSeconds(FramePacer& pacer, bool fixedStep) {
  const float measured = pacer.NextStepSeconds();
  return fixedStep ? FramePacer::FixedStepSeconds : measured;
}

/// Whether any of the window can be seen: neither minimised nor hidden.
bool WindowShown(const Engine::GlWindow& window) {
  return (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

/// Runs the frames; returns the exit status. While the window does not show, nothing is drawn and
/// the loop only waits for the window's events; those turns are not frames. The run also ends after
/// the frame in which the game asked to quit, or the session's tour or gallery was over.
int RunFrames(Engine::GlWindow& window, Engine::Runtime& runtime, const CommandLine& options,
              std::optional<InputRecording> replay) {
  Engine::EventPump pump(window);
  std::string error;
  const std::unique_ptr<InputRecordingSession> input = InputRecordingSession::Start(options, std::move(replay), &error);
  if (!input) {
    Engine::Log::Error(error);
    return 1;
  }
  FramePacer pacer(PacingFor(window));
  const std::optional<int> frames = FrameLimit(window, options);
  const int lastFrame = frames.value_or(0) - 1;
  for (int frame = 0; !frames || frame <= lastFrame;) {
    if (!pump.Pump()) break;
    const FrameActivity activity = pacer.ActivityFor(Engine::Platform::ApplicationPaused(), WindowShown(window));
    if (activity == FrameActivity::Asleep) {
      pacer.Suspend();
      SDL_WaitEventTimeout(nullptr, static_cast<int>(pacer.MinimumFrameSeconds(activity) * 1000.0));
      continue;
    }
    input->BeforeFrame();
    const bool last = frame == lastFrame;
    const float step = StepSeconds(pacer, input->FixedStep());
    if (!DrawFrame(window, runtime, step, last ? options.Screenshot : input->PictureOfThisFrame())) {
      input->Finish();
      return 1;
    }
    input->AfterFrame();
    if (input->Over() || Engine::Platform::QuitRequested()) break;
    pacer.WaitForNextFrame(activity);
    ++frame;
  }
  return input->Finish() ? 0 : 1;
}

/// A replay's window must have the recorded size; where the display scales, its pixels may differ.
void WarnOnReplaySize(const Engine::GlWindow& window, const std::optional<InputRecording>& replay) {
  if (!replay || window.DrawableSize() == replay->Header.Screen) return;
  Engine::Log::Warning("The window has " + std::to_string(window.DrawableSize().x) + "x" +
                       std::to_string(window.DrawableSize().y) + " pixels, not the recorded " +
                       std::to_string(replay->Header.Screen.x) + "x" + std::to_string(replay->Header.Screen.y) +
                       ": the replay may not repeat the run.");
}

}  // namespace

int RunWindowed(const CommandLine& options, std::optional<InputRecording> replay) {
  // The window outlives the runtime, so that GPU objects are let go while their context is current.
  const std::unique_ptr<Engine::GlWindow> window = OpenWindow(options);
  if (!window) return 1;
  if (options.FullScreen) CoverDisplay(*window);
  ReportWindow(*window, options);
  WarnOnReplaySize(*window, replay);
  const Engine::WindowFollower follower(*window);
  // A window on a display plays its sound; offscreen runs (screenshots, machines without a display)
  // keep the silent device.
  if (!window->Offscreen()) Engine::AudioSystem::SetPreferredOutput(Engine::AudioOutput::Sdl);
  Engine::Runtime runtime;
  Engine::GlRenderSystem renderSystem;
  const SystemRegistration rendering(runtime, renderSystem);
  if (!StartGame(runtime, options)) return 1;
  return RunFrames(*window, runtime, options, std::move(replay));
}

}  // namespace App
