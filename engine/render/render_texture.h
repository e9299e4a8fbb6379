#pragma once

#include <memory>
#include <string>

#include "engine/render/render_texture_descriptor.h"
#include "engine/render/texture.h"

namespace Engine {

class GlFramebuffer;

/// A texture that cameras and blits draw into. It has a device image only while created: `Create`
/// makes it transparent black, `Release` frees it (and its contents). Blits, copies and
/// `GpuTextureName` create it on demand.
class RenderTexture : public Texture {
 public:
  /// Throws ArgumentOutOfRangeError for a description RequireValidDescriptor refuses.
  explicit RenderTexture(const RenderTextureDescriptor& descriptor, std::string name = {});
  RenderTexture(int width, int height, int depthBits, TextureFormat format = TextureFormat::ARGB32);
  ~RenderTexture() override;

  const RenderTextureDescriptor& Descriptor() const { return _descriptor; }
  /// A new description, only while the texture is not created (InvalidOperationError otherwise).
  void SetDescriptor(const RenderTextureDescriptor& descriptor);

  /// Gives the texture its device image (transparent black); nothing when it is created already.
  void Create();
  /// Frees the device image and the framebuffer; nothing when not created.
  void Release();
  bool IsCreated() const { return HasImage(); }

  /// The framebuffer that draws into this texture, with the depth buffer the description asks for
  /// (24 bits come with a stencil buffer, so sprite masks cut); the texture is created first if
  /// needed. 0 when no context is current.
  unsigned GpuFramebufferName();

  /// The render texture drawing goes to (null: the screen).
  static RenderTexture* Active();
  /// Makes `texture` the drawing target and, with a context, binds its framebuffer (0 for null).
  static void SetActive(RenderTexture* texture);

  /// A created render texture of that description for short use: one handed back by
  /// ReleaseTemporary when one of equal description is free (contents as left), else a new one.
  static RenderTexture* GetTemporary(const RenderTextureDescriptor& descriptor);
  /// Hands a temporary back. Null is ignored; a texture that is not a temporary in use throws
  /// InvalidOperationError.
  static void ReleaseTemporary(RenderTexture* texture);

 protected:
  void PrepareImage() override { Create(); }
  void DestroyNow() override;

 private:
  RenderTextureDescriptor _descriptor;
  std::unique_ptr<GlFramebuffer> _framebuffer;
};

}  // namespace Engine
