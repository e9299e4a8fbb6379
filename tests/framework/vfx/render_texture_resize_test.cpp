/*
 * Checks that RenderTextureResize recreates its target at a size divided by DownScale or
 * multiplied by UpScale, and then has a camera fill it. The size comes from the platform or from
 * Width and Height, as UseScreenSize decides. The fixture fixes the platform's sizes and creates a
 * small target, and the tests read back size, depth and texels. Rejected sizes and a missing
 * target must leave everything as it was.
 */
#include "framework/vfx/render_texture_resize.h"

#include <gtest/gtest.h>

#include "camera_capture_backend.h"
#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

namespace {

using Engine::Color32;
using Engine::RenderTexture;
using Engine::Vector2Int;
using Orvane::VFX::RenderTextureResize;
using ScaleModes = Orvane::VFX::RenderTextureResize::ScaleModes;

/// A 1920 x 1080 display with a 1280 x 720 game window.
class RenderTextureResizeTest : public TestSupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Display and window differ on purpose, so a result shows which was used: DownScale starts
    // from the display, UpScale from the window.
    Engine::Platform::SetCurrentResolution({1920, 1080, 60});
    Engine::Platform::SetScreenSize({1280, 720});
    Resize = &Engine::SceneObject::Create("Resize").AddComponent<RenderTextureResize>();
    Target = &Engine::AssetStore::Create<RenderTexture>(
        Engine::RenderTextureDescriptor{.Width = 64, .Height = 32, .DepthBits = 16});
    // The target already exists on the device, so a resize has to replace a live texture rather
    // than just set numbers on a new one.
    Target->Create();
    Resize->Target = Target;
  }

  RenderTextureResize* Resize = nullptr;
  RenderTexture* Target = nullptr;
};

TEST_F(RenderTextureResizeTest, RecreatesTheTargetAtTheScaledSize) {
  // Up chooses the method to call. Width and Height count when UseScreenSize is false; the other
  // cases leave them at 0.
  struct Case {
    const char* Name;
    bool Up;
    bool UseScreenSize;
    int Width, Height;
    ScaleModes Mode;
    Vector2Int Expected;
  };
  // Division is on whole numbers and drops the remainder: 601 / 2 gives 300 and 200 / 3 gives 66.
  // An unset mode has the value 0, which must not be used as a divisor or factor, so it counts as
  // 1.
  const Case cases[] = {
      {"display quartered", false, true, 0, 0, ScaleModes::x4, {480, 270}},
      {"set size halved", false, false, 1000, 601, ScaleModes::x2, {500, 300}},
      {"display at x1", false, true, 0, 0, ScaleModes::x1, {1920, 1080}},
      {"screen at x1", true, true, 0, 0, ScaleModes::x1, {1280, 720}},
      {"screen doubled", true, true, 0, 0, ScaleModes::x2, {2560, 1440}},
      {"set size times 16", true, false, 10, 7, ScaleModes::x16, {160, 112}},
      {"unset divisor counts as x1", false, false, 300, 200, ScaleModes{}, {300, 200}},
      {"unset factor counts as x1", true, false, 300, 200, ScaleModes{}, {300, 200}},
      {"a stored divisor that is not a named mode divides",
       false,
       false,
       300,
       200,
       static_cast<ScaleModes>(3),
       {100, 66}},
      {"a stored factor that is not a named mode multiplies",
       true,
       false,
       30,
       20,
       static_cast<ScaleModes>(3),
       {90, 60}},
  };
  // All cases share one component and one target, so each resizes what the case before left and
  // has to set every input again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Resize->UseScreenSize = c.UseScreenSize;
    Resize->Width = c.Width;
    Resize->Height = c.Height;
    // Both modes get the value, but the method called below reads just its own.
    Resize->DownScaleMode = c.Mode;
    Resize->UpScaleMode = c.Mode;
    if (c.Up) {
      Resize->UpScale();
    } else {
      Resize->DownScale();
    }
    EXPECT_TRUE(Target->IsCreated());
    EXPECT_EQ(Target->Size(), c.Expected);
    EXPECT_EQ(Target->Descriptor().DepthBits, 16) << "the rest of the description stays";
    // The number of texels read back confirms that the storage has the new size, not only the
    // description.
    EXPECT_EQ(Target->ReadTexels().size(), static_cast<std::size_t>(c.Expected.x) * c.Expected.y);
  }
}

TEST_F(RenderTextureResizeTest, CameraRendersIntoTheResizedTargetOnce) {
  TestSupport::CameraCaptureBackend backend({9, 8, 7, 255});
  auto& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
  Resize->GrabCamera = &camera;
  // UseScreenSize keeps its default, so the display counts: 1920 / 8 = 240 and 1080 / 8 = 135.
  Resize->DownScaleMode = ScaleModes::x8;
  Resize->DownScale();
  ASSERT_EQ(backend.Targets.size(), 1u);
  // The camera renders straight into the target, and only after the resize, as the 240 x 135
  // texels of its colour show.
  EXPECT_EQ(backend.Targets[0], Target);
  EXPECT_EQ(camera.TargetTexture(), nullptr) << "the camera draws to the screen again";
  EXPECT_EQ(Target->ReadTexels(), std::vector<Color32>(240 * 135, Color32{9, 8, 7, 255}));
}

TEST_F(RenderTextureResizeTest, SizesNoTextureCanHaveLeaveTheTargetAlone) {
  Resize->UseScreenSize = false;
  Resize->Width = 300;
  Resize->Height = 200;
  // 300 / -3 gives -100, which has to be refused rather than passed on to the texture.
  Resize->DownScaleMode = static_cast<ScaleModes>(-3);
  EXPECT_THROW(Resize->DownScale(), Engine::ArgumentOutOfRangeError) << "a negative divisor gives a negative size";
  Resize->Width = 0;
  Resize->Height = 0;
  Resize->DownScaleMode = ScaleModes::x1;
  EXPECT_THROW(Resize->DownScale(), Engine::ArgumentOutOfRangeError) << "Width and Height are 0";
  Resize->UseScreenSize = true;
  // The window's 1280 times 16 is 20480, so an upper limit is checked as well as the lower one.
  Resize->UpScaleMode = ScaleModes::x16;
  EXPECT_THROW(Resize->UpScale(), Engine::ArgumentOutOfRangeError) << "20480 texels wide";
  EXPECT_TRUE(Target->IsCreated());
  // Still the size from SetUp after three refusals: the new size is checked before the old texture
  // is given up.
  EXPECT_EQ(Target->Size(), Vector2Int(64, 32));
}

TEST_F(RenderTextureResizeTest, WithoutTargetItOnlySaysSo) {
  TestSupport::CameraCaptureBackend backend({1, 1, 1, 1});
  Resize->Target = nullptr;
  Resize->GrabCamera = &Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
  Resize->DownScale();
  Resize->UpScale();
  // One message from each call. The camera is set, yet neither call gets as far as rendering.
  EXPECT_EQ(Log.Errors(), (std::vector<std::string>{"Target render texture isn't assigned.",
                                                    "Target render texture isn't assigned."}));
  EXPECT_TRUE(backend.Targets.empty());
}

}  // namespace
