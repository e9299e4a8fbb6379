/*
 * Creates, fills, reads back and deletes RGBA8 textures. Functions that work on a texture's
 * contents or parameters bind it through a scoped TextureBinding, so the caller's active unit and
 * unit 0 binding survive. A handle pairs the GL name with its context generation, because a new
 * context may hand out the same names again; DeleteTexture checks this through IsLive, while the
 * other functions leave it to the caller.
 */
#include "engine/render/gl/gl_texture.h"

#include <epoxy/gl.h>

#include "engine/platform/gl_window.h"

namespace Engine::Gl {
namespace {

/// Binds a texture to unit 0 for the scope and then puts back what was bound there.
class TextureBinding {
 public:
  explicit TextureBinding(unsigned texture) {
    // The active unit is read before switching, and the 2D binding after it, because that query
    // answers for the active unit.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_activeUnit);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_previous);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  ~TextureBinding() {
    // The binding goes back while unit 0 is still active; the other order would write it to the
    // caller's unit.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_previous));
    glActiveTexture(static_cast<GLenum>(_activeUnit));
  }
  TextureBinding(const TextureBinding&) = delete;
  TextureBinding& operator=(const TextureBinding&) = delete;

 private:
  GLint _activeUnit = GL_TEXTURE0;
  GLint _previous = 0;
};

GLint MinFilter(TextureFilterMode filter, bool mipmaps) {
  if (filter == TextureFilterMode::Bilinear) return mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
}

}  // namespace

bool TextureObject::IsLive() const {
  return Name != 0 && GlWindow::Current() != nullptr && Generation == GlWindow::ContextGeneration();
}

TextureObject CreateTexture(Vector2Int size, const std::vector<Color32>& texels) {
  TextureObject texture{0, GlWindow::ContextGeneration()};
  glGenTextures(1, &texture.Name);
  TextureBinding binding(texture.Name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  // GL's default minification filter expects a mip chain, and with just level 0 present the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void UploadTexels(const TextureObject& texture, Vector2Int size, const std::vector<Color32>& texels) {
  TextureBinding binding(texture.Name);
  // Overwrites existing storage without reallocating, so the size must fit the texture and
  // `texels` must hold width x height entries. Other mip levels keep their old contents.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

std::vector<Color32> ReadTexels(const TextureObject& texture, Vector2Int size) {
  std::vector<Color32> texels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
  TextureBinding binding(texture.Name);
  // GL writes the whole level whatever `size` says, so it must match the texture's real size or
  // the vector overflows.
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

void ApplySampling(const TextureObject& texture, TextureFilterMode filter, TextureWrapMode wrap, bool mipmaps) {
  TextureBinding binding(texture.Name);
  const GLint wrapMode = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter, mipmaps));
  // Magnification never reads mip levels, so `mipmaps` plays no part here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilterMode::Bilinear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
}

void GenerateMipmaps(const TextureObject& texture) {
  TextureBinding binding(texture.Name);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void DeleteTexture(TextureObject& texture) {
  if (texture.IsLive()) glDeleteTextures(1, &texture.Name);
  // Name 0 is never live, so deleting the same handle twice does nothing the second time.
  texture = {};
}

}  // namespace Engine::Gl
