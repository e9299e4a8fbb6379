#pragma once

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace Orvane::VFX {

/// Renders the camera once into `texture`, then gives the camera back the target it had.
void RenderCameraInto(Engine::Camera& camera, Engine::RenderTexture& texture);

}  // namespace Orvane::VFX
