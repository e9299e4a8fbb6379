/*
 * Checks the frozen picture behind the pause menu: pausing renders the main camera into a texture
 * of half the screen size, and resuming or reloading the scene destroys it. The tests pause
 * through the gameplay manager and run a frame, then read the picture from the backdrop that SetUp
 * found in the scene. A reference to the frame held across the resume turns null once the texture
 * is destroyed, which is how its release is seen. Leaks are found by counting the render textures
 * in the asset store before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/game_registration.h"
#include "content/ui/frozen_backdrop.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/platform/platform.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/vfx/camera_capture_backend.h"
#include "gameplay/gameplay_manager.h"
#include "support/game/game_scene_fixture.h"

namespace {

using Engine::RenderTexture;

/// The pause menu of the game scene as the game starts it, headless: no renderer unless a test
/// installs one.
class PauseScreenTest : public TestSupport::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the
    // search below would run on a scene that never loaded.
    if (HasFatalFailure()) return;
    // Passing true finds the backdrop although the pause screen is inactive until the first pause.
    Backdrop = Engine::FindObjectOfTypeInScenes<Content::FrozenBackdrop>(true);
    ASSERT_NE(Backdrop, nullptr);
  }

  void SetPaused(bool paused) {
    TheGame::GameplayManager::Instance()->SetIsGameplayPaused(paused);
    Frames(1);
  }

  Engine::SceneObject& PauseScreen() const { return Backdrop->GetTransform().Parent()->GetSceneObject(); }

  struct TextureCount {
    int Live = 0;
    /// Those holding a device image.
    int Created = 0;
    friend bool operator==(const TextureCount&, const TextureCount&) = default;
  };

  // Walks everything in the asset store and counts texture objects apart from their device images,
  // since an object can stay live after its image is released.
  static TextureCount RenderTextures() {
    TextureCount count;
    for (Engine::Object* object : Engine::AssetStore::StoredObjects()) {
      if (const auto* texture = dynamic_cast<RenderTexture*>(object)) {
        ++count.Live;
        count.Created += texture->IsCreated() ? 1 : 0;
      }
    }
    return count;
  }

  Content::FrozenBackdrop* Backdrop = nullptr;
};

TEST_F(PauseScreenTest, PausingShowsAFrameOfHalfTheScreenAndResumingFreesIt) {
  const struct {
    Engine::Vector2Int Screen;
    // Half is rounded down but never below one: 1001 by 601 gives 500 by 300, and 1 by 1 would
    // give 0 by 0 but is held at 1 by 1.
    Engine::Vector2Int Frame;
  } cases[] = {{{1280, 720}, {640, 360}}, {{1001, 601}, {500, 300}}, {{1, 1}, {1, 1}}};
  for (const auto& c : cases) {
    // The size is reported before pausing because the frame takes its size when the pause begins.
    Engine::Platform::ReportScreenSize(c.Screen);
    SetPaused(true);
    ASSERT_TRUE(PauseScreen().ActiveInHierarchy());
    const Engine::Ref<RenderTexture> frame = Backdrop->Frame();
    ASSERT_NE(frame, nullptr) << c.Screen.x;
    EXPECT_EQ(frame->Size(), c.Frame);
    EXPECT_EQ(Backdrop->Picture->Sprite(), frame.Get());
    EXPECT_EQ(frame->ReadTexels().size(), static_cast<std::size_t>(c.Frame.x * c.Frame.y));

    SetPaused(false);
    EXPECT_FALSE(PauseScreen().ActiveInHierarchy());
    EXPECT_EQ(Backdrop->Frame(), nullptr);
    EXPECT_EQ(Backdrop->Picture->Sprite(), nullptr);
    EXPECT_EQ(frame, nullptr) << "the frame is destroyed with the pause";
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(PauseScreenTest, RepeatedPausesLeaveNoRenderTexturesBehind) {
  const TextureCount before = RenderTextures();
  SetPaused(true);
  SetPaused(false);
  // The first pause may leave texture objects behind for good, so the live count is compared from
  // here on. Device images must already be back to the earlier count.
  const TextureCount afterOne = RenderTextures();
  EXPECT_EQ(afterOne.Created, before.Created) << "no device image outlives the pause";
  for (int round = 0; round < 5; ++round) {
    SetPaused(true);
    SetPaused(false);
  }
  EXPECT_EQ(RenderTextures(), afterOne);
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(PauseScreenTest, TheFrameIsOneRenderOfTheMainCamera) {
  const Engine::Color32 view{200, 120, 40, 255};
  // Has to exist before the pause, as the capture is rendered during the frame that SetPaused
  // runs.
  TestSupport::CameraCaptureBackend backend(view);
  SetPaused(true);
  std::vector<RenderTexture*> renders;
  for (const auto& target : backend.Targets) {
    if (target != nullptr) renders.push_back(target.Get());
  }
  ASSERT_EQ(renders.size(), 1u) << "one render into a texture, whatever the frame draws meanwhile";
  // Descriptors are compared rather than pointers, since the texture rendered into need not be the
  // one shown after the blur.
  EXPECT_EQ(renders[0]->Descriptor(), Backdrop->Frame()->Descriptor());
  // A uniform view stays uniform through the blur.
  EXPECT_EQ(Backdrop->Frame()->ReadTexels(), std::vector<Engine::Color32>(640 * 360, view));
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(PauseScreenTest, RestartingWhilePausedFreesTheFrame) {
  SetPaused(true);
  const Engine::Ref<RenderTexture> frame = Backdrop->Frame();
  ASSERT_NE(frame, nullptr);
  // The game is never resumed here, so the frame has to be released by the old scene going away.
  Engine::SceneManager::Load(Content::GameSceneName, Engine::SceneLoadMode::Single);
  Frames(1);
  EXPECT_EQ(frame, nullptr);
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

}  // namespace
