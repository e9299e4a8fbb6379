#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector.h"

namespace Engine {

/// What the GL renderer draws over the screen after every camera: the UI. The layer that draws it
/// sits above render and registers a maker; each render system makes its own pass with it on the
/// first frame after the maker is there, and keeps that pass.
class GlOverlayPass {
 public:
  using Maker = std::function<std::unique_ptr<GlOverlayPass>()>;

  virtual ~GlOverlayPass() = default;

  /// Draws into the framebuffer bound now, of `screenSize` pixels.
  virtual void Draw(Vector2Int screenSize) = 0;

  /// Replaces the maker; passes already made stay as they are.
  static void SetMaker(Maker maker);
  /// A new pass from the maker; null while none is registered.
  static std::unique_ptr<GlOverlayPass> Make();
};

}  // namespace Engine
