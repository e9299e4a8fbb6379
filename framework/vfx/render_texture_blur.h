#pragma once

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace Orvane::VFX {

/// Fills a render texture with a snapshot passed once through a blur material: the camera's view
/// when `GrabCamera` is set, else the texture's own content. Called from bound events (a menu
/// opening); stronger blur comes from the material or from calling `Blur` again without a camera.
class RenderTextureBlur : public Engine::Component {
 public:
  /// Optional; renders the snapshot.
  Engine::Ref<Engine::Camera> GrabCamera;
  /// Receives the result.
  Engine::Ref<Engine::RenderTexture> Target;
  /// Optional; the filter applied on the way into `Target` (a plain copy without it).
  Engine::Ref<Engine::Material> BlurMaterial;

  void Blur();
};

}  // namespace Orvane::VFX
