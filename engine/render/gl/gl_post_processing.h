#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/gl_framebuffer.h"
#include "engine/render/gl/gl_full_screen_triangle.h"
#include "engine/render/gl/gl_shader_program.h"
#include "engine/render/post_processing_settings.h"

namespace Engine {

/// The per-camera post-processing pass: the camera draws its scene into an HDR target, which is
/// then bloomed, exposed, tone mapped and vignetted into the camera's real target. Made only while
/// a context is current; keeps its targets between frames while the size stays.
class GlPostProcessing {
 public:
  GlPostProcessing();

  /// The HDR target (with depth and stencil) for a scene of that size.
  GlFramebuffer& SceneTarget(Vector2Int size);
  /// Draws the scene target through the profile into `framebuffer`'s rectangle at `origin` of `size`.
  void Resolve(const PostProcessingProfile& profile, unsigned framebuffer, Vector2Int origin, Vector2Int size);

 private:
  /// Leaves the glow of the bright parts in the first bloom level; returns false when there is none.
  bool RenderBloom(const PostProcessingProfile& profile);
  void Sample(const GlFramebuffer& source, const GlFramebuffer& destination);

  GlShaderProgram _prefilter;
  GlShaderProgram _sample;
  GlShaderProgram _composite;
  GlFullScreenTriangle _triangle;
  std::unique_ptr<GlFramebuffer> _scene;
  std::vector<std::unique_ptr<GlFramebuffer>> _bloomLevels;
};

}  // namespace Engine
