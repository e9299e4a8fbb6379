/*
 * Swaps the camera's target around one render call, putting back the previous pointer even if
 * null.
 */
#include "framework/vfx/render_camera_into.h"

namespace Orvane::VFX {

void RenderCameraInto(Engine::Camera& camera, Engine::RenderTexture& texture) {
  Engine::RenderTexture* previous = camera.TargetTexture();
  camera.SetTargetTexture(&texture);
  camera.Render();
  camera.SetTargetTexture(previous);
}

}  // namespace Orvane::VFX
