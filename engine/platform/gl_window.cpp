#include "engine/platform/gl_window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/video_drivers.h"
#include "engine/platform/window_size_fit.h"

namespace Engine {
namespace {

GlWindow* currentWindow = nullptr;
unsigned contextGeneration = 0;

/// Starts SDL's video on the first driver of `VideoDriverOrder` that works. The order already
/// takes SDL_VIDEODRIVER into account, so each choice overrides the variable.
bool StartFirstVideoDriver(bool forceOffscreen) {
  const EnvironmentReader environment = [](const char* name) { return std::getenv(name); };
  for (const std::string& driver : VideoDriverOrder(environment, forceOffscreen)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started) return true;
  }
  return false;
}

/// Starts SDL's video once for the whole process and loads the GL library with it. Both stay up
/// until exit: reloading the driver with every window gains nothing, and a driver unloaded early
/// leaves allocations that no tool can attribute.
bool StartVideoOnce(bool forceOffscreen, bool& offscreen, std::string& error) {
  static bool started = false;
  static bool onOffscreenDriver = false;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    started = StartFirstVideoDriver(forceOffscreen);
    if (!started) failure = std::string("no video driver: ") + SDL_GetError();
    if (started) {
      onOffscreenDriver = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
      if (SDL_GL_LoadLibrary(nullptr) != 0) failure = std::string("no OpenGL library: ") + SDL_GetError();
      started = failure.empty();
    }
  }
  offscreen = onOffscreenDriver;
  error = failure;
  return started;
}

void AskForCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Uint32 WindowFlags(const GlWindowOptions& options) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  return flags;
}

/// What the window may cover before it exists: an offscreen frame a bounded number of pixels, a
/// window on a display that display's area.
WindowSizeLimits LimitsBeforeWindow(const GlWindowOptions& options, bool offscreen) {
  WindowSizeLimits limits;
  if (offscreen) {
    limits.Pixels = MaxOffscreenPixels;
    return limits;
  }
  SDL_Rect bounds{};
  const int found = options.FullScreen ? SDL_GetDisplayBounds(0, &bounds) : SDL_GetDisplayUsableBounds(0, &bounds);
  if (found == 0 && bounds.w > 0 && bounds.h > 0) limits.Display = Vector2Int{bounds.w, bounds.h};
  return limits;
}

/// The longest side the current context can draw into.
int GpuFrameSide() {
  GLint texture = 0;
  GLint renderbuffer = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  return std::min({texture, renderbuffer, viewport[0], viewport[1]});
}

Vector2Int FittedSize(Vector2Int requested, const WindowSizeLimits& limits) {
  const WindowSizeFit fit = FitWindowSize(requested, limits);
  if (!fit.Reason.empty()) Log::Warning(fit.Reason);
  return fit.Size;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& options, std::string* error) {
  std::string reason;
  bool offscreen = false;
  if (currentWindow) {
    reason = "a window is already open";
  } else if (StartVideoOnce(options.ForceOffscreen, offscreen, reason)) {
    AskForCoreContext();
    const Vector2Int size = FittedSize(options.Size, LimitsBeforeWindow(options, offscreen));
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, WindowFlags(options));
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context && epoxy_gl_version() >= 33) {
      // The GPU's limits are known only once its context exists.
      const Vector2Int drawable =
          FittedSize(size, {.Display = std::nullopt, .GpuSide = GpuFrameSide(), .Pixels = std::nullopt});
      if (drawable != size) SDL_SetWindowSize(window, drawable.x, drawable.y);
      SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
      return std::unique_ptr<GlWindow>(new GlWindow(window, context, offscreen));
    }
    reason = context ? "OpenGL 3.3 is not available" : std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
  }
  if (error) *error = reason;
  return nullptr;
}

GlWindow* GlWindow::Current() { return currentWindow; }

unsigned GlWindow::ContextGeneration() { return contextGeneration; }

GlWindow::GlWindow(SDL_Window* window, void* context, bool offscreen)
    : _window(window), _context(context), _offscreen(offscreen) {
  currentWindow = this;
  ++contextGeneration;
}

GlWindow::~GlWindow() {
  currentWindow = nullptr;
  ++contextGeneration;
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  SDL_DestroyWindow(_window);
}

Vector2Int GlWindow::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return {width, height};
}

void GlWindow::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::SetSize(Vector2Int size) { SDL_SetWindowSize(_window, size.x, size.y); }

void GlWindow::SwapBuffers() { SDL_GL_SwapWindow(_window); }

}  // namespace Engine
