/*
 * Checks a binding that switches post-processing on a list of cameras to match one setting, at its
 * start and again on each change. The fixture creates the settings and the binding, and AddCamera
 * puts cameras into the list. Nothing is applied until the first frame starts the binding, so
 * tests fill the list first and then call Frames.
 */
#include "gameplay/setup_post_processing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/render/camera_render_settings.h"
#include "engine/scene/scene_object.h"
#include "gameplay/application_settings.h"
#include "support/runtime_fixture.h"

using Engine::CameraRenderSettings;
using TheGame::ApplicationSettings;
using TheGame::SetupPostProcessing;

namespace {

class SetupPostProcessingTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Binding = &TestScene().CreateObject("Display").AddComponent<SetupPostProcessing>();
  }

  CameraRenderSettings& AddCamera(bool postProcessing) {
    CameraRenderSettings& camera = TestScene().CreateObject("Camera").AddComponent<CameraRenderSettings>();
    camera.SetRenderPostProcessing(postProcessing);
    Binding->Cameras.emplace_back(camera);
    return camera;
  }

  ApplicationSettings* Settings = nullptr;
  SetupPostProcessing* Binding = nullptr;
};

TEST_F(SetupPostProcessingTest, StartAppliesTheSettingToEveryCamera) {
  // The setting changes before the binding has started, so the cameras, created with true, can
  // only be switched by the start itself.
  Settings->SetPostProcessing(false);
  CameraRenderSettings& first = AddCamera(true);
  CameraRenderSettings& second = AddCamera(true);
  Frames(1);
  EXPECT_FALSE(first.RenderPostProcessing());
  EXPECT_FALSE(second.RenderPostProcessing());
}

TEST_F(SetupPostProcessingTest, ChangeSwitchesEveryListedCameraAtOnce) {
  std::vector<CameraRenderSettings*> cameras = {&AddCamera(true), &AddCamera(false), &AddCamera(true)};
  // This camera is never added to the list, so it must keep its default of true when the listed
  // ones are switched off.
  CameraRenderSettings& unlisted = TestScene().CreateObject("Other").AddComponent<CameraRenderSettings>();
  Frames(1);
  Settings->SetPostProcessing(false);
  for (CameraRenderSettings* camera : cameras) EXPECT_FALSE(camera->RenderPostProcessing());
  EXPECT_TRUE(unlisted.RenderPostProcessing());
  // A disabled binding keeps listening, so switching the setting back on still reaches the listed
  // cameras.
  Binding->SetEnabled(false);
  Settings->SetPostProcessing(true);
  for (CameraRenderSettings* camera : cameras) EXPECT_TRUE(camera->RenderPostProcessing());
}

TEST_F(SetupPostProcessingTest, EmptyListDoesNothing) {
  Frames(1);
  Settings->SetPostProcessing(false);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(SetupPostProcessingTest, MissingEntryIsReportedAndTheOthersStillSwitch) {
  CameraRenderSettings& first = AddCamera(true);
  // The empty entry sits between two real cameras, so the last one shows that the loop goes on
  // after reporting it.
  Binding->Cameras.emplace_back();
  CameraRenderSettings& last = AddCamera(true);
  Frames(1);
  EXPECT_EQ(Log.Errors().size(), 1u);
  Settings->SetPostProcessing(false);
  EXPECT_FALSE(first.RenderPostProcessing());
  EXPECT_FALSE(last.RenderPostProcessing());
  EXPECT_EQ(Log.Errors().size(), 2u);  // once per application
}

TEST_F(SetupPostProcessingTest, DestroyedBindingLetsGo) {
  CameraRenderSettings& camera = AddCamera(true);
  Frames(1);
  // The camera lives on another object and survives. It keeps true because the binding's listener
  // went with the binding.
  Engine::Object::DestroyImmediately(&Binding->GetSceneObject());
  EXPECT_FALSE(Settings->OnPostProcessingChange.HasListeners());
  Settings->SetPostProcessing(false);
  EXPECT_TRUE(camera.RenderPostProcessing());
}

}  // namespace
