#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;

namespace Engine {

/// How to open the game's window.
struct GlWindowOptions {
  std::string Title = "Tower Blaze";
  Vector2Int Size{1280, 720};
  bool FullScreen = false;
  bool Resizable = true;
  bool VSync = true;
  /// Keep the window off the screen (tests and headless drawing).
  bool Hidden = false;
  /// Skip the display and use SDL's offscreen driver even when a display exists. The driver is
  /// chosen by the first window of the process and kept for the later ones.
  bool ForceOffscreen = false;
};

/// An SDL window with an OpenGL 3.3 core context made current on it. Where no display can be
/// opened, SDL's offscreen video driver gives a real (software) context instead, so the same
/// renderer draws headless. One window exists at a time; `Current()` tells the texture and render
/// code whether GL calls can be made now.
class GlWindow {
 public:
  /// Opens the window, or returns null and fills `error` with the reason. A size larger than the
  /// display's area (offscreen: than MaxOffscreenPixels) or than the GPU can draw is shrunk to fit,
  /// keeping its shape, with one warning line naming the size used.
  static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options, std::string* error = nullptr);
  /// The open window whose context is current, or null when there is none.
  static GlWindow* Current();
  /// Changes on every window opened, so GPU objects can tell whether they belong to the live context.
  static unsigned ContextGeneration();

  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* Handle() const { return _window; }
  /// Whether the window lives on SDL's offscreen driver (no display).
  bool Offscreen() const { return _offscreen; }
  /// The size of the default framebuffer in pixels.
  Vector2Int DrawableSize() const;
  void SetFullScreen(bool fullScreen);
  void SetSize(Vector2Int size);
  /// Presents the frame just drawn.
  void SwapBuffers();

 private:
  GlWindow(SDL_Window* window, void* context, bool offscreen);

  SDL_Window* _window;
  void* _context;
  bool _offscreen;
};

}  // namespace Engine
