/*
 * Validates blits and raw copies between textures, then passes them to the GL or the CPU
 * implementation. Both operations run null checks first, then their own argument checks, then a
 * detour through a temporary copy when source and destination are the same object. The detour
 * calls the same operation again with the copy as source, which ends the recursion because the two
 * objects now differ. After GL work the destination is told that its image changed.
 */
#include "engine/render/graphics.h"

#include <cstdint>
#include <string>

#include "engine/core/errors.h"
#include "engine/platform/gl_window.h"
#include "engine/render/gl/gl_texture_blit.h"
#include "engine/render/material.h"
#include "engine/render/texel/texel_blit.h"

namespace Engine {
namespace {

// Turns a checked pointer into a reference, so the code after it needs no further null tests;
// `operation` and `role` only feed the message.
template <class T>
T& Require(T* texture, const char* operation, const char* role) {
  if (texture == nullptr) throw NullReferenceError(std::string(operation) + ": the " + role + " texture is null.");
  return *texture;
}

std::string Describe(int x, int y, int width, int height) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + " x " +
         std::to_string(height) + ")";
}

void RequireRegion(const Texture& texture, int x, int y, int width, int height, const char* role) {
  // The sums are widened to 64 bits because x = 2147483647 with width 1 would overflow an int;
  // widened, it gives 2147483648 and fails the test. An empty block lying exactly on the far edge
  // passes.
  const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 &&
                      static_cast<std::int64_t>(x) + width <= texture.Width() &&
                      static_cast<std::int64_t>(y) + height <= texture.Height();
  if (!inside) {
    throw ArgumentOutOfRangeError("Graphics.CopyTexture: the block " + Describe(x, y, width, height) +
                                  " reaches outside the " + role + " texture (" + std::to_string(texture.Width()) +
                                  " x " + std::to_string(texture.Height()) + ").");
  }
}

BlitShader ShaderOf(const Material* material) {
  if (material == nullptr) return BlitShader::Copy;
  if (const auto shader = FindBlitShader(material->Shader())) return *shader;
  throw InvalidOperationError("Graphics.Blit: \"" + material->Shader() + "\" is not a blit shader.");
}

/// A render texture of the same size and format holding a copy of `texture`, so that a texture can
/// be read while it is written. Hand it back with ReleaseTemporary.
RenderTexture* Snapshot(Texture& texture) {
  RenderTexture* copy =
      RenderTexture::GetTemporary({.Width = texture.Width(), .Height = texture.Height(), .Format = texture.Format()});
  // Blit samples with its source's filter, so without this a blit of a texture onto itself could
  // be filtered differently from one between two textures.
  copy->SetFilterMode(texture.FilterMode());
  Graphics::CopyTexture(&texture, copy);
  return copy;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination) { Blit(source, destination, nullptr); }

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material) {
  Texture& from = Require(source, "Graphics.Blit", "source");
  RenderTexture& to = Require(destination, "Graphics.Blit", "destination");
  // Resolved before any texture is touched, so an unknown shader throws with the destination
  // unchanged.
  const BlitShader shader = ShaderOf(material);
  if (&from == &to) {
    // GL leaves sampling a texture while drawing into it undefined, and a CPU pass would read
    // texels it had already overwritten.
    RenderTexture* copy = Snapshot(from);
    Blit(copy, destination, material);
    RenderTexture::ReleaseTemporary(copy);
    return;
  }
  if (GlWindow::Current() != nullptr) {
    // C++ leaves the order of argument evaluation open; a separate statement makes sure the
    // source's name is obtained before the destination's framebuffer.
    const unsigned sourceName = from.GpuTextureName();
    Gl::BlitTexture(sourceName, from.Size(), from.FilterMode(), to.GpuFramebufferName(), to.Size(), shader);
    to.NoteImageChanged();
  } else {
    Texel::Blit(from.CpuImage(), from.FilterMode(), to.CpuImage(), shader);
  }
}

void Graphics::CopyTexture(Texture* source, int srcElement, int srcMip, int srcX, int srcY, int width, int height,
                           Texture* destination, int dstElement, int dstMip, int dstX, int dstY) {
  Texture& from = Require(source, "Graphics.CopyTexture", "source");
  Texture& to = Require(destination, "Graphics.CopyTexture", "destination");
  if (srcElement != 0 || srcMip != 0 || dstElement != 0 || dstMip != 0) {
    throw ArgumentOutOfRangeError("Graphics.CopyTexture: only element 0 at mip level 0 can be copied.");
  }
  if (from.Format() != to.Format()) {
    throw InvalidOperationError("Graphics.CopyTexture: the source is " + std::string(TextureFormatName(from.Format())) +
                                " and the destination " + std::string(TextureFormatName(to.Format())) +
                                "; a raw copy needs the same format.");
  }
  // The bounds are tested before the empty-block return, so a block of width 0 at srcX = -1 still
  // throws.
  RequireRegion(from, srcX, srcY, width, height, "source");
  RequireRegion(to, dstX, dstY, width, height, "destination");
  if (width == 0 || height == 0) return;
  if (&from == &to) {
    RenderTexture* copy = Snapshot(from);
    // The copy has the full size of the original, so the source coordinates carry over unchanged.
    // Blocks that don't overlap take this route too.
    CopyTexture(copy, 0, 0, srcX, srcY, width, height, destination, 0, 0, dstX, dstY);
    RenderTexture::ReleaseTemporary(copy);
    return;
  }
  if (GlWindow::Current() != nullptr) {
    const unsigned sourceName = from.GpuTextureName();
    Gl::CopyTextureRegion(sourceName, {srcX, srcY}, {width, height}, to.GpuTextureName(), {dstX, dstY});
    to.NoteImageChanged();
  } else {
    Texel::CopyRegion(from.CpuImage(), srcX, srcY, width, height, to.CpuImage(), dstX, dstY);
  }
}

void Graphics::CopyTexture(Texture* source, Texture* destination) {
  Texture& from = Require(source, "Graphics.CopyTexture", "source");
  Texture& to = Require(destination, "Graphics.CopyTexture", "destination");
  if (from.Size() != to.Size()) {
    throw ArgumentOutOfRangeError("Graphics.CopyTexture: a whole-texture copy needs equal sizes, not " +
                                  std::to_string(from.Width()) + " x " + std::to_string(from.Height()) + " and " +
                                  std::to_string(to.Width()) + " x " + std::to_string(to.Height()) + ".");
  }
  // Equal sizes make the full block fit both textures; the format check is left to this overload.
  CopyTexture(source, 0, 0, 0, 0, from.Width(), from.Height(), destination, 0, 0, 0, 0);
}

}  // namespace Engine
