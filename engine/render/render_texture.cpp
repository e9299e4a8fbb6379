/*
 * Manages the device side of textures that can be drawn into: Create allocates the image,
 * GpuFramebufferName adds a framebuffer on demand, and Release drops both while the object and its
 * description stay usable. Two process-wide statics sit beside this, the active target and a pool
 * of temporaries. ReleaseTemporary only clears a pool entry's in-use mark, so the texture can keep
 * its image for the next equal request.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/platform/gl_window.h"
#include "engine/render/gl/gl_framebuffer.h"

namespace Engine {
namespace {

struct PooledTexture {
  Ref<RenderTexture> Texture;
  bool InUse = false;
};

// Prunes dead entries on each call, so code that has just fetched the pool may dereference every
// entry's texture. Erasing moves entries, so iterators must not be kept across calls.
std::vector<PooledTexture>& Pool() {
  static std::vector<PooledTexture> pool;
  // Temporaries go with the asset store that owns them.
  std::erase_if(pool, [](const PooledTexture& entry) { return !entry.Texture; });
  return pool;
}

Ref<RenderTexture>& ActiveTexture() {
  static Ref<RenderTexture> active;
  return active;
}

// A validated description holds only 0, 16 or 24 here, giving no buffer, plain depth, or depth
// with stencil.
GlDepthBuffer DepthBufferFor(int depthBits) {
  if (depthBits >= 24) return GlDepthBuffer::Depth24Stencil8;
  return depthBits > 0 ? GlDepthBuffer::Depth16 : GlDepthBuffer::None;
}

// Returns its argument so that the check can run inside the constructor's initialiser list.
const RenderTextureDescriptor& Validated(const RenderTextureDescriptor& descriptor) {
  RequireValidDescriptor(descriptor);
  return descriptor;
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor, std::string name)
    : Texture(std::move(name), {descriptor.Width, descriptor.Height}, descriptor.Format),
      _descriptor(Validated(descriptor)) {}

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : RenderTexture(
          RenderTextureDescriptor{.Width = width, .Height = height, .Format = format, .DepthBits = depthBits}) {}

// Defined here because the header only forward-declares GlFramebuffer, and unique_ptr needs the
// complete type to delete it.
RenderTexture::~RenderTexture() = default;

void RenderTexture::SetDescriptor(const RenderTextureDescriptor& descriptor) {
  // All checks come before the first change, so a refused description leaves the texture as it
  // was.
  RequireValidDescriptor(descriptor);
  if (IsCreated())
    throw InvalidOperationError("A created render texture cannot change its description: release it first.");
  if (descriptor.Format != Format()) {
    throw InvalidOperationError("A render texture keeps the format it was made with.");
  }
  SetSize({descriptor.Width, descriptor.Height});
  _descriptor = descriptor;
}

void RenderTexture::Create() {
  if (IsCreated()) return;
  AllocateImage(RestoredTexels());
}

void RenderTexture::Release() {
  // The framebuffer goes first because it was built on the image freed next.
  _framebuffer.reset();
  FreeImage();
}

unsigned RenderTexture::GpuFramebufferName() {
  // Fetching the texture name creates the image if needed, so it must come before the framebuffer
  // built on it.
  const unsigned texture = GpuTextureName();
  if (texture == 0) return 0;
  if (!_framebuffer || !_framebuffer->IsLive()) {
    _framebuffer = std::make_unique<GlFramebuffer>(texture, Size(), DepthBufferFor(_descriptor.DepthBits));
  }
  return _framebuffer->FramebufferName();
}

RenderTexture* RenderTexture::Active() { return ActiveTexture().Get(); }

void RenderTexture::SetActive(RenderTexture* texture) {
  ActiveTexture() = texture;
  // Without a window the choice is still recorded, but no GL call is made.
  if (GlWindow::Current() == nullptr) return;
  glBindFramebuffer(GL_FRAMEBUFFER, texture != nullptr ? texture->GpuFramebufferName() : 0);
}

RenderTexture* RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
  RequireValidDescriptor(descriptor);
  std::vector<PooledTexture>& pool = Pool();
  const auto free = std::find_if(pool.begin(), pool.end(), [&](const PooledTexture& entry) {
    return !entry.InUse && entry.Texture->Descriptor() == descriptor;
  });
  RenderTexture* texture = nullptr;
  if (free != pool.end()) {
    free->InUse = true;
    texture = free->Texture.Get();
  } else {
    texture = &AssetStore::Create<RenderTexture>(descriptor, "TempBuffer");
    pool.push_back({texture, true});
  }
  // A pooled texture may have been released by its last user; if it still has its image, this does
  // nothing.
  texture->Create();
  return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (texture == nullptr) return;
  std::vector<PooledTexture>& pool = Pool();
  const auto entry =
      std::find_if(pool.begin(), pool.end(), [&](const PooledTexture& pooled) { return pooled.Texture == texture; });
  if (entry == pool.end() || !entry->InUse) {
    throw InvalidOperationError("RenderTexture.ReleaseTemporary: \"" + texture->Name() +
                                "\" is not a temporary render texture in use.");
  }
  entry->InUse = false;
}

void RenderTexture::DestroyNow() {
  Release();
  Texture::DestroyNow();
}

}  // namespace Engine
