#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/gl/gl_overlay_pass.h"

namespace Engine {

/// Draws the UI over what the framebuffer bound now holds: the geometry of every active canvas
/// (see UiDrawListBuilder), glyph pages uploaded as they grow, alpha blending, masks as scissor
/// rectangles. Without a current GL context it draws nothing; GPU objects of a context that went
/// away are forgotten and made again in the new one.
class GlUiPass final : public GlOverlayPass {
 public:
  GlUiPass();
  ~GlUiPass() override;
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  /// Draws into a framebuffer of `screenSize` pixels.
  void Draw(Vector2Int screenSize) override;

 private:
  struct Gpu;
  std::unique_ptr<Gpu> _gpu;
};

}  // namespace Engine
