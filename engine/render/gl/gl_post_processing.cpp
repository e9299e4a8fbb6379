/*
 * Turns a scene drawn off screen into the final image. The caller asks SceneTarget for the target,
 * draws into it, then calls Resolve, which runs RenderBloom and combines scene and glow in one
 * full-screen draw. Bloom goes down a chain of ever smaller framebuffers and adds its way back up
 * to the first.
 */
#include "engine/render/gl/gl_post_processing.h"

#include <epoxy/gl.h>

#include "engine/render/gl/gl_shader_sources.h"

namespace Engine {

GlPostProcessing::GlPostProcessing()
    : _prefilter(GlShaderSources::FullScreenVertex, GlShaderSources::BloomPrefilterFragment),
      _sample(GlShaderSources::FullScreenVertex, GlShaderSources::BloomSampleFragment),
      _composite(GlShaderSources::FullScreenVertex, GlShaderSources::CompositeFragment) {}

GlFramebuffer& GlPostProcessing::SceneTarget(Vector2Int size) {
  if (!_scene || _scene->Size() != glm::max(size, Vector2Int(1))) {
    _scene = std::make_unique<GlFramebuffer>(size, true);
    // The level sizes derive from the scene size, so the chain goes with the old target and
    // RenderBloom builds it again.
    _bloomLevels.clear();
  }
  return *_scene;
}

void GlPostProcessing::Sample(const GlFramebuffer& source, const GlFramebuffer& destination) {
  destination.Bind();
  _sample.Use();
  glBindTexture(GL_TEXTURE_2D, source.ColorTextureName());
  _sample.Set("uSource", 0);
  // Half a source texel in texture coordinates: a source 100 pixels wide gives 0.005.
  _sample.Set("uTexelSize", Vector2(0.5f) / Vector2(source.Size()));
  _triangle.Draw();
}

bool GlPostProcessing::RenderBloom(const PostProcessingProfile& profile) {
  if (!profile.Bloom || profile.BloomIntensity <= 0 || !_scene) return false;
  const auto levels = static_cast<std::size_t>(profile.BloomIterations);
  if (_bloomLevels.size() != levels) {
    _bloomLevels.clear();
    Vector2Int size = _scene->Size();
    for (std::size_t i = 0; i < levels; ++i) {
      // Each level halves the one before, rounding down but never below 1: a 1920x1080 scene with
      // three levels gives 960x540, 480x270 and 240x135.
      size = glm::max(size / 2, Vector2Int(1));
      _bloomLevels.push_back(std::make_unique<GlFramebuffer>(size, false));
    }
  }
  _bloomLevels[0]->Bind();
  _prefilter.Use();
  glBindTexture(GL_TEXTURE_2D, _scene->ColorTextureName());
  _prefilter.Set("uSource", 0);
  _prefilter.Set("uThreshold", profile.BloomThreshold);
  _triangle.Draw();
  for (std::size_t i = 1; i < levels; ++i) Sample(*_bloomLevels[i - 1], *_bloomLevels[i]);
  glEnable(GL_BLEND);
  // On the way up each level is added to what the way down left in the next larger one. With three
  // levels that is 2 into 1, then 1 into 0, so level 0 ends up holding the sum.
  glBlendFunc(GL_ONE, GL_ONE);
  for (std::size_t i = levels - 1; i > 0; --i) Sample(*_bloomLevels[i], *_bloomLevels[i - 1]);
  glDisable(GL_BLEND);
  return true;
}

void GlPostProcessing::Resolve(const PostProcessingProfile& profile, unsigned framebuffer, Vector2Int origin,
                               Vector2Int size) {
  if (!_scene) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // RenderBloom and Sample bind their source without choosing a unit and tell the shader to read
  // unit 0, so unit 0 must be active before they run.
  glActiveTexture(GL_TEXTURE0);
  const bool bloom = RenderBloom(profile);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(origin.x, origin.y, size.x, size.y);
  _composite.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _scene->ColorTextureName());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloom ? _bloomLevels[0]->ColorTextureName() : 0);
  glActiveTexture(GL_TEXTURE0);
  _composite.Set("uScene", 0);
  _composite.Set("uBloom", 1);
  _composite.Set("uUseBloom", bloom ? 1 : 0);
  _composite.Set("uBloomIntensity", profile.BloomIntensity);
  _composite.Set("uExposure", profile.Exposure);
  _composite.Set("uToneMapping", static_cast<int>(profile.Mapping));
  _composite.Set("uVignetteIntensity", profile.Vignette ? profile.VignetteIntensity : 0.0f);
  _composite.Set("uVignetteSmoothness", profile.VignetteSmoothness);
  _triangle.Draw();
  // Frees unit 1 and leaves unit 0 active, since the scene pass binds its textures without
  // selecting a unit.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glDepthMask(GL_TRUE);
}

}  // namespace Engine
