/*
 * Checks that reading pixels back returns tightly packed rows from the bottom up, leaves OpenGL's
 * read state as it was, and gives an empty result for an empty size.
 */
#include "engine/render/gl/gl_read_pixels.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/render/render_texture.h"
#include "tests/engine/render/gl/gl_render_fixture.h"

using namespace Engine;

namespace {

class GlReadPixelsTest : public TestSupport::GlRenderFixture {};

TEST_F(GlReadPixelsTest, ReadsARenderTextureBottomRowFirstAndPutsTheReadStateBack) {
  auto& texture = AssetStore::Create<RenderTexture>(RenderTextureDescriptor{.Width = 3, .Height = 2});
  std::vector<std::uint8_t> texels(3 * 2 * 4);
  // The 24 values run from 5 to 235 without repeating, so swapped rows or channels would show.
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(10 * i + 5);
  glBindTexture(GL_TEXTURE_2D, texture.GpuTextureName());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 3, 2, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  // Differs from OpenGL's default of 4, so a reset to the default would be noticed. It would pad
  // each 12-byte row to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 8);

  // Rows of 3 texels are not a multiple of 8 bytes: the read packs them tightly all the same.
  EXPECT_EQ(GlReadPixels(texture), texels);
  GLint alignment = 0;
  // Starts at -1 so that a query which wrote nothing could not pass for framebuffer 0.
  GLint readFramebuffer = -1;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  EXPECT_EQ(alignment, 8);
  EXPECT_EQ(readFramebuffer, 0);
}

TEST_F(GlReadPixelsTest, EmptySizeReadsNothing) {
  EXPECT_TRUE(GlReadPixels({0, 4}).empty());
  EXPECT_TRUE(GlReadPixels({4, -1}).empty());
}

}  // namespace
