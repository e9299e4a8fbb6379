/*
 * Checks the life of a render texture: created, drawn to or made active, read back, released. The
 * first group of tests runs once on the CPU and once on the GPU, and OnGpu() tells which
 * expectations hold. The second group covers refused descriptions, the pool of temporaries and the
 * loss of the OpenGL context, with the runtime fixture alone.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/render/graphics.h"
#include "texture_device_fixture.h"

namespace {

using Engine::Color32;
using Engine::RenderTexture;
using Engine::RenderTextureDescriptor;

class RenderTextureTest : public TestSupport::TextureDeviceFixture {};

INSTANTIATE_TEST_SUITE_P(Devices, RenderTextureTest,
                         ::testing::Values(TestSupport::TextureDevice::Cpu, TestSupport::TextureDevice::Gpu),
                         TestSupport::TextureDeviceName);

TEST_P(RenderTextureTest, HoldsAnImageOnlyWhileCreated) {
  auto& texture = Engine::AssetStore::Create<RenderTexture>(RenderTextureDescriptor{.Width = 3, .Height = 2});
  EXPECT_FALSE(texture.IsCreated());
  EXPECT_TRUE(texture.ReadTexels().empty());
  texture.Create();
  EXPECT_TRUE(texture.IsCreated());
  // 3 x 2 gives six texels, and a newly created image must read as transparent black.
  EXPECT_EQ(texture.ReadTexels(), std::vector<Color32>(6, Color32{0, 0, 0, 0}));
  EXPECT_EQ(texture.IsOnGpu(), OnGpu());
  texture.Release();
  EXPECT_FALSE(texture.IsCreated());
  EXPECT_TRUE(texture.ReadTexels().empty());
}

TEST_P(RenderTextureTest, FramebufferExistsWithAContextAndHasTheAskedDepth) {
  for (const int depthBits : {0, 16, 24}) {
    auto& texture = Engine::AssetStore::Create<RenderTexture>(8, 4, depthBits);
    // Asking for the framebuffer also creates the texture, on the CPU too, where the name is 0. No
    // call to Create() is needed first.
    const unsigned framebuffer = texture.GpuFramebufferName();
    EXPECT_EQ(framebuffer != 0, OnGpu());
    EXPECT_TRUE(texture.IsCreated());
    if (!OnGpu()) continue;
    // The binding is saved here and put back at the end of the loop body, so that looking at the
    // framebuffer does not change the GL state for the code that follows.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint depthType = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &depthType);
    // A texture asked for without depth must have nothing attached there, while 16 and 24 bits
    // must both give a renderbuffer.
    EXPECT_EQ(depthType, depthBits > 0 ? GL_RENDERBUFFER : GL_NONE) << depthBits;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  }
}

TEST_P(RenderTextureTest, SetActiveBindsTheFramebuffer) {
  auto& texture = Engine::AssetStore::Create<RenderTexture>(4, 4, 0);
  RenderTexture::SetActive(&texture);
  EXPECT_EQ(RenderTexture::Active(), &texture);
  if (OnGpu()) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), texture.GpuFramebufferName());
  }
  // The active texture is static state, so it is cleared before the test ends.
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

class RenderTextureChecksTest : public TestSupport::RuntimeFixture {};

TEST_F(RenderTextureChecksTest, RefusesDescriptionsItCannotHold) {
  // Each description breaks one rule: no width, an unsupported depth of 8 bits, or more than one
  // sample.
  for (const RenderTextureDescriptor descriptor :
       {RenderTextureDescriptor{.Width = 0, .Height = 4},
        RenderTextureDescriptor{.Width = 4, .Height = 4, .DepthBits = 8},
        RenderTextureDescriptor{.Width = 4, .Height = 4, .MsaaSamples = 4}}) {
    EXPECT_THROW(RenderTexture{descriptor}, Engine::ArgumentOutOfRangeError);
  }
}

TEST_F(RenderTextureChecksTest, DescriptionChangesOnlyWhileReleased) {
  auto& texture = Engine::AssetStore::Create<RenderTexture>(4, 4, 0);
  texture.Create();
  // This is a copy, so widening it does not touch the texture until SetDescriptor accepts it.
  RenderTextureDescriptor bigger = texture.Descriptor();
  bigger.Width = 8;
  EXPECT_THROW(texture.SetDescriptor(bigger), Engine::InvalidOperationError);
  texture.Release();
  texture.SetDescriptor(bigger);
  texture.Create();
  EXPECT_EQ(texture.Width(), 8);
  // 8 x 4 texels, so the image was made anew at the new size.
  EXPECT_EQ(texture.ReadTexels().size(), 32u);
}

TEST_F(RenderTextureChecksTest, TemporariesAreReusedByEqualDescription) {
  const RenderTextureDescriptor small{.Width = 4, .Height = 4};
  RenderTexture* first = RenderTexture::GetTemporary(small);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsCreated());
  RenderTexture* second = RenderTexture::GetTemporary(small);
  EXPECT_NE(second, first) << "a temporary in use is not handed out again";
  RenderTexture::ReleaseTemporary(first);
  // Once given back, the same object is handed out again for an equal description.
  EXPECT_EQ(RenderTexture::GetTemporary(small), first);
  RenderTextureDescriptor withDepth = small;
  withDepth.DepthBits = 24;
  // Puts a free 4 x 4 texture without depth into the pool, so the next request could wrongly pick
  // it if the depth were not compared.
  RenderTexture::ReleaseTemporary(second);
  RenderTexture* deep = RenderTexture::GetTemporary(withDepth);
  EXPECT_NE(deep, second);
  EXPECT_EQ(deep->Descriptor(), withDepth);
}

TEST_F(RenderTextureChecksTest, ReleaseTemporaryRefusesTexturesNotHandedOut) {
  auto& own = Engine::AssetStore::Create<RenderTexture>(4, 4, 0);
  // This texture has the right type but did not come from GetTemporary.
  EXPECT_THROW(RenderTexture::ReleaseTemporary(&own), Engine::InvalidOperationError);
  RenderTexture* temporary = RenderTexture::GetTemporary({.Width = 2, .Height = 2});
  RenderTexture::ReleaseTemporary(temporary);
  // Giving the same temporary back twice is refused, since it is no longer in use after the first
  // time.
  EXPECT_THROW(RenderTexture::ReleaseTemporary(temporary), Engine::InvalidOperationError);
  EXPECT_NO_THROW(RenderTexture::ReleaseTemporary(nullptr));
}

TEST_F(RenderTextureChecksTest, ALostContextLeavesACreatedTextureTransparent) {
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {16, 16}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  auto& texture = Engine::AssetStore::Create<RenderTexture>(2, 2, 16);
  // Fills the texture with a visible colour, so the zeros read at the end cannot be what the blit
  // left there.
  Engine::Graphics::Blit(&TestSupport::MakeSolidTexture(1, 1, {1, 2, 3, 4}), &texture);
  // Destroying the window takes its context along. The texture still counts as created, but its
  // framebuffer name becomes 0 and its four texels read as transparent.
  window.reset();
  EXPECT_TRUE(texture.IsCreated());
  EXPECT_EQ(texture.GpuFramebufferName(), 0u);
  EXPECT_EQ(texture.ReadTexels(), std::vector<Color32>(4, Color32{0, 0, 0, 0}));
}

}  // namespace
