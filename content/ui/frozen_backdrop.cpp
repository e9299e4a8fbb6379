#include "content/ui/frozen_backdrop.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"

namespace Content {
namespace {

/// Usage bit of the frames: the blur's snapshots of them come from the temporary pool under a
/// description of their own, so freeing those leaves other users' temporaries alone.
constexpr std::uint32_t FrozenFrameUsage = 1u << 0;

Engine::RenderTextureDescriptor FrameDescriptor(int downscale) {
  const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
  const int divisor = std::max(downscale, 1);
  // A camera renders into it, so it needs a depth buffer (with stencil, for sprite masks).
  return {.Width = std::max(screen.x / divisor, 1),
          .Height = std::max(screen.y / divisor, 1),
          .DepthBits = 24,
          .Flags = FrozenFrameUsage};
}

}  // namespace

void FrozenBackdrop::onEnable() { Capture(); }

void FrozenBackdrop::onDisable() { Free(); }

void FrozenBackdrop::Capture() {
  if (!Blur || !Picture) return;
  _frame = &Engine::AssetStore::Create<Engine::RenderTexture>(FrameDescriptor(Downscale), "Frozen Frame");
  Blur->Target = _frame;
  Blur->GrabCamera = Engine::Camera::Main();
  Blur->Blur();
  // Later passes filter the frame again instead of rendering anew.
  Blur->GrabCamera = nullptr;
  for (int pass = 1; pass < BlurPasses; ++pass) Blur->Blur();
  Picture->SetSprite(_frame.Get());
}

void FrozenBackdrop::Free() {
  if (Picture) Picture->SetSprite(nullptr);
  if (Blur) Blur->Target = nullptr;
  if (!_frame) return;
  // The pool keeps the image of the blur's snapshot for the next use; a pause is rare enough to
  // give that memory back now.
  Engine::RenderTexture* snapshot = Engine::RenderTexture::GetTemporary(_frame->Descriptor());
  snapshot->Release();
  Engine::RenderTexture::ReleaseTemporary(snapshot);
  Engine::Object::Destroy(_frame.Get());
  _frame = nullptr;
}

}  // namespace Content
