/*
 * Checks that RenderTextureBlur filters its target in place, and that it can first fill the target
 * from a camera. The main fixture draws a pattern into a 6 x 5 target and runs on both texture
 * devices. Expected blur results come from a separate single blit with the same kind of material,
 * so the tests don't depend on the filter's exact weights. A capture backend records which
 * textures the camera renders into.
 */
#include "framework/vfx/render_texture_blur.h"

#include <gtest/gtest.h>

#include "camera_capture_backend.h"
#include "engine/assets/asset_store.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_device_fixture.h"
#include "engine/scene/scene_object.h"

namespace {

using Engine::Color32;
using Engine::RenderTexture;
using Orvane::VFX::RenderTextureBlur;
using TestSupport::MakeTexture;
using TestSupport::Pattern;

class RenderTextureBlurTest : public TestSupport::TextureDeviceFixture {
 protected:
  void SetUp() override {
    TextureDeviceFixture::SetUp();
    // When the device is skipped nothing is created, and both pointers stay null.
    if (IsSkipped()) return;
    Blur = &Engine::SceneObject::Create("Backdrop").AddComponent<RenderTextureBlur>();
    Target = &Engine::AssetStore::Create<RenderTexture>(
        Engine::RenderTextureDescriptor{.Width = 6, .Height = 5, .DepthBits = 24});
    // The content has to vary between texels, since a blur of a flat colour could not be told from
    // no blur at all.
    Engine::Graphics::Blit(&MakeTexture(6, 5, Pattern), Target);
    Blur->Target = Target;
  }

  static Engine::Material& BoxBlur() { return Engine::AssetStore::Create<Engine::Material>("blur", "Blit/Blur"); }

  /// What one blur pass makes of `texels`.
  static std::vector<Color32> Blurred(const std::vector<Color32>& texels) {
    auto& source = Engine::AssetStore::Create<Engine::Texture2D>(6, 5, Engine::TextureFormat::ARGB32);
    source.SetPixels32(texels);
    source.Apply();
    auto& result = Engine::AssetStore::Create<RenderTexture>(6, 5, 0);
    // Source and result are separate textures, so the pass never reads what it has just written.
    // The result needs no depth, as only colours are compared.
    Engine::Graphics::Blit(&source, &result, &BoxBlur());
    return result.ReadTexels();
  }

  RenderTextureBlur* Blur = nullptr;
  RenderTexture* Target = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Devices, RenderTextureBlurTest,
                         ::testing::Values(TestSupport::TextureDevice::Cpu, TestSupport::TextureDevice::Gpu),
                         TestSupport::TextureDeviceName);

TEST_P(RenderTextureBlurTest, WithoutCameraAndMaterialTheContentStays) {
  const auto before = Target->ReadTexels();
  // Neither a camera nor a material has been set, so the call has nothing to draw and nothing to
  // filter with.
  Blur->Blur();
  EXPECT_EQ(Target->ReadTexels(), before);
}

TEST_P(RenderTextureBlurTest, EachCallFiltersThePreviousContentAgain) {
  Blur->BlurMaterial = &BoxBlur();
  const auto original = Target->ReadTexels();
  Blur->Blur();
  const auto once = Target->ReadTexels();
  EXPECT_EQ(once, Blurred(original));
  // Shows that the pass really changes this pattern; otherwise the equality above could hold
  // without any blurring.
  EXPECT_NE(once, original);
  Blur->Blur();
  // The second result is the blur of the first, not of the original, so the effect builds up with
  // each call.
  EXPECT_EQ(Target->ReadTexels(), Blurred(once));
}

TEST_P(RenderTextureBlurTest, CameraRendersIntoATemporaryOfTheSameDescription) {
  TestSupport::CameraCaptureBackend backend({40, 80, 120, 255});
  auto& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
  auto& own = Engine::AssetStore::Create<RenderTexture>(2, 2, 0);
  // The camera starts with a target of its own, which Blur has to replace for the snapshot and put
  // back afterwards.
  camera.SetTargetTexture(&own);
  Blur->GrabCamera = &camera;
  Blur->Blur();

  ASSERT_EQ(backend.Targets.size(), 1u);
  RenderTexture* snapshot = backend.Targets[0].Get();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_NE(snapshot, Target);
  EXPECT_EQ(snapshot->Descriptor(), Target->Descriptor());
  EXPECT_EQ(camera.TargetTexture(), &own);
  // Without a blur material the snapshot is copied as it is: 6 x 5 = 30 texels of the backend's
  // colour.
  EXPECT_EQ(Target->ReadTexels(), std::vector<Color32>(30, Color32{40, 80, 120, 255}));
  // This check asks for a temporary itself, so it comes after the others.
  EXPECT_EQ(RenderTexture::GetTemporary(Target->Descriptor()), snapshot) << "the temporary was handed back";
}

class RenderTextureBlurChecksTest : public TestSupport::RuntimeFixture {};

TEST_F(RenderTextureBlurChecksTest, WithoutTargetItOnlySaysSo) {
  TestSupport::CameraCaptureBackend backend({1, 1, 1, 1});
  auto& blur = Engine::SceneObject::Create("Backdrop").AddComponent<RenderTextureBlur>();
  // A camera is set so that the empty target list means something: the missing target stops the
  // call before the camera renders.
  blur.GrabCamera = &Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
  blur.Blur();
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"Target render texture isn't assigned."});
  EXPECT_TRUE(backend.Targets.empty());
}

}  // namespace
