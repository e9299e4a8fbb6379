/*
 * Works out a new size for a render texture and rebuilds it in place, so existing references to it
 * stay valid. DownScale and UpScale differ in the screen size they start from and in dividing or
 * multiplying; both end in Recreate.
 */
#include "framework/vfx/render_texture_resize.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "framework/vfx/render_camera_into.h"
#include "framework/vfx/wrapping_int.h"

namespace Orvane::VFX {

void RenderTextureResize::DownScale() {
  if (!Target) {
    Engine::Log::Error("Target render texture isn't assigned.");
    return;
  }
  const Engine::Resolution display = Engine::Platform::CurrentResolution();
  const Engine::Vector2Int base = BaseSize({display.Width, display.Height});
  const int divisor = Factor(DownScaleMode);
  // Integer division drops the remainder: 1080 at x16 gives 67.
  Recreate({base.x / divisor, base.y / divisor});
}

void RenderTextureResize::UpScale() {
  if (!Target) {
    Engine::Log::Error("Target render texture isn't assigned.");
    return;
  }
  const Engine::Vector2Int base = BaseSize(Engine::Platform::ScreenSize());
  const int factor = Factor(UpScaleMode);
  // A product too large for 32 bits wraps, so 268435456 at x16 becomes 0, and Recreate then checks
  // the result.
  Recreate({WrappingMultiply(base.x, factor), WrappingMultiply(base.y, factor)});
}

void RenderTextureResize::Recreate(Engine::Vector2Int size) {
  // Starting from the target's own descriptor keeps its other settings; just the size changes.
  Engine::RenderTextureDescriptor descriptor = Target->Descriptor();
  descriptor.Width = size.x;
  descriptor.Height = size.y;
  Engine::RequireValidDescriptor(descriptor);
  Target->Release();
  Target->SetDescriptor(descriptor);
  Target->Create();
  if (GrabCamera) RenderCameraInto(*GrabCamera, *Target);
}

Engine::Vector2Int RenderTextureResize::BaseSize(Engine::Vector2Int screen) const {
  return UseScreenSize ? screen : Engine::Vector2Int{Width, Height};
}

int RenderTextureResize::Factor(ScaleModes mode) {
  // A stored value is used as it is, named or not; only an unset (zero) one, which nothing can be
  // divided by, counts as x1.
  const int value = static_cast<int>(mode);
  return value != 0 ? value : 1;
}

}  // namespace Orvane::VFX
