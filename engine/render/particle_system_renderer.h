#pragma once

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {

/// How particles are combined with what lies behind them.
enum class ParticleBlendMode { Alpha, Additive };

/// How each particle is drawn.
enum class ParticleRenderMode {
  /// A square of the particle's size facing the camera.
  Billboard,
};

/// Draws the particles of the particle system on the same scene object with a shared material.
class ParticleSystemRenderer : public Renderer {
 public:
  Material* SharedMaterial() const { return _material.Get(); }
  void SetSharedMaterial(Material* material) { _material = material; }
  ParticleBlendMode BlendMode() const { return _blendMode; }
  void SetBlendMode(ParticleBlendMode mode) { _blendMode = mode; }
  ParticleRenderMode RenderMode() const { return _renderMode; }
  void SetRenderMode(ParticleRenderMode mode) { _renderMode = mode; }

 private:
  Ref<Material> _material;
  ParticleBlendMode _blendMode = ParticleBlendMode::Alpha;
  ParticleRenderMode _renderMode = ParticleRenderMode::Billboard;
};

}  // namespace Engine
