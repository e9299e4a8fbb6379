/*
 * Blurs a render texture in a single pass, taking the source image into a temporary texture first.
 */
#include "framework/vfx/render_texture_blur.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "framework/vfx/render_camera_into.h"

namespace Orvane::VFX {

void RenderTextureBlur::Blur() {
  if (!Target) {
    Engine::Log::Error("Target render texture isn't assigned.");
    return;
  }
  // The last blit writes Target, so its source has to be a separate texture of the same
  // description.
  Engine::RenderTexture* snapshot = Engine::RenderTexture::GetTemporary(Target->Descriptor());
  if (GrabCamera) {
    RenderCameraInto(*GrabCamera, *snapshot);
  } else {
    Engine::Graphics::Blit(Target.Get(), snapshot);
  }
  Engine::Graphics::Blit(snapshot, Target.Get(), BlurMaterial.Get());
  Engine::RenderTexture::ReleaseTemporary(snapshot);
}

}  // namespace Orvane::VFX
