/*
 * Keeps a texture's device image on one side at a time, in `_gpu` or in `_cpu`, and moves it as GL
 * contexts come and go. Operations that need the image call Settle first, which restores a lost
 * image and uploads a CPU one once a context is current; after that a non-zero `_gpu.Name` tells
 * them which side to use. Filter and wrap changes are only flagged, and reach GL when the texture
 * name is next asked for.
 */
#include "engine/render/texture.h"

#include <string>
#include <utility>

#include "engine/core/errors.h"
#include "engine/platform/gl_window.h"

namespace Engine {

void RequireTextureSize(Vector2Int size) {
  if (size.x < 1 || size.y < 1 || size.x > Texture::MaxSize || size.y > Texture::MaxSize) {
    throw ArgumentOutOfRangeError("A texture's size must lie between 1 and " + std::to_string(Texture::MaxSize) +
                                  " texels on each side, not " + std::to_string(size.x) + " x " +
                                  std::to_string(size.y) + ".");
  }
}

Texture::Texture(std::string name, Vector2Int size, TextureFormat format)
    : Object(std::move(name)), _size(size), _format(format) {
  RequireTextureSize(size);
}

Texture::~Texture() { FreeImage(); }

void Texture::SetFilterMode(TextureFilterMode mode) {
  _filterMode = mode;
  _samplingChanged = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  _wrapMode = mode;
  _samplingChanged = true;
}

unsigned Texture::GpuTextureName() {
  PrepareImage();
  if (!_hasImage || GlWindow::Current() == nullptr) return 0;
  // Settle has to come before the flag is tested, because a GL texture it creates sets the flag
  // and still needs its sampling state.
  Settle();
  if (_samplingChanged) {
    Gl::ApplySampling(_gpu, _filterMode, _wrapMode, HasMipChain());
    _samplingChanged = false;
  }
  return _gpu.Name;
}

std::vector<Color32> Texture::ReadTexels() const {
  if (!_hasImage) return {};
  Settle();
  return _gpu.Name != 0 ? Gl::ReadTexels(_gpu, _size) : _cpu.Texels;
}

void Texture::AllocateImage(std::vector<Color32> texels) {
  FreeImage();
  _cpu = Texel::Image(_size.x, _size.y);
  _cpu.Texels = std::move(texels);
  _hasImage = true;
  Settle();
}

void Texture::FreeImage() {
  Gl::DeleteTexture(_gpu);
  _cpu = {};
  _hasImage = false;
}

void Texture::WriteImage(const std::vector<Color32>& texels) {
  Settle();
  if (_gpu.Name != 0) {
    Gl::UploadTexels(_gpu, _size, texels);
    NoteImageChanged();
  } else {
    _cpu.Texels = texels;
  }
}

void Texture::SetSize(Vector2Int size) {
  RequireTextureSize(size);
  // Uploads and read-backs take their dimensions from `_size`, so it must keep matching the image
  // that exists.
  if (_hasImage)
    throw InvalidOperationError("A texture's size cannot change while it holds an image: release it first.");
  _size = size;
}

std::vector<Color32> Texture::RestoredTexels() const {
  return std::vector<Color32>(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y));
}

void Texture::DestroyNow() {
  FreeImage();
  Object::DestroyNow();
}

void Texture::Settle() const {
  if (!_hasImage) return;
  // Both steps can run in one call: when the old context is gone and a new one is current, the
  // restored texels land in `_cpu` here and are uploaded just below.
  if (_gpu.Name != 0 && !_gpu.IsLive()) {
    // The context that held the image is gone, and the image with it.
    _gpu = {};
    _cpu = Texel::Image(_size.x, _size.y);
    _cpu.Texels = RestoredTexels();
  }
  if (_gpu.Name == 0 && GlWindow::Current() != nullptr) {
    _gpu = Gl::CreateTexture(_size, _cpu.Texels);
    _cpu = {};
    _samplingChanged = true;
    NoteImageChanged();
  }
}

Texel::Image& Texture::CpuImage() {
  PrepareImage();
  // While a context is current this leaves `_cpu` empty, so the result is of use only without one.
  Settle();
  return _cpu;
}

void Texture::NoteImageChanged() const {
  if (HasMipChain() && _gpu.Name != 0) Gl::GenerateMipmaps(_gpu);
}

}  // namespace Engine
