// One frame of a burning tower at 1280 x 720 under the offscreen GL driver: 10 floors of 10 fire
// spots, every one burning with its flames playing, the game's lighting and post-processing, a
// camera facing the facade and the HUD over it. The simulation (everything a frame does but draw)
// and the rendering (every camera, post-processing and the UI, up to the GPU finishing) are
// measured apart. "particles" is the number of live flame particles drawn. The rendering is timed
// twice in the same run: through the GL render system, and the same frame with the scene drawn the
// way it was before batching (the reference pass the render tests compare pictures with).
// "draw_calls" counts a whole frame's draw calls; the CPU column is the calling thread's own CPU
// time (CLOCK_THREAD_CPUTIME_ID), the rest of the wall time is the driver's threads and waiting.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>

#include "content/fire_spot_template.h"
#include "content/game_registration.h"
#include "content/post_processing_look.h"
#include "content/tower_template.h"
#include "content/ui/hud_screen.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/render/gl/gl_draw_calls.h"
#include "engine/render/gl/gl_post_processing.h"
#include "engine/render/gl/gl_render_system.h"
#include "engine/render/light.h"
#include "engine/render/post_processing_settings.h"
#include "engine/render/render_settings.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/gl/gl_ui_pass.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/placeable.h"
#include "tests/engine/render/gl/reference_scene_pass.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr Engine::Vector2Int ScreenSize{1280, 720};

/// A window, the game's data and a scene with the burning tower; null window when GL is missing.
class Stage {
 public:
  Stage() {
    Engine::Platform::SetDataFolderOverride(_dataFolder);
    Engine::Platform::SetScreenSize(ScreenSize);
    _window = Engine::GlWindow::Create({.Size = ScreenSize, .VSync = false, .Hidden = true, .ForceOffscreen = true},
                                       &_windowError);
    _runtime = std::make_unique<Engine::Runtime>();
    Engine::Random::Seed(7);
    Content::RegisterGame(*_runtime);
    _runtime->RunStartup();
    Engine::SceneManager::Register("Bench", [](Engine::Scene& scene) { BuildScene(scene); });
    Engine::SceneManager::Load("Bench");
    _renderSystem = std::make_unique<Engine::GlRenderSystem>();
    for (int frame = 0; frame < 120; ++frame) _runtime->Tick(FrameSeconds);  // the flames fill up
  }
  ~Stage() {
    _renderSystem.reset();
    _runtime.reset();
    _window.reset();
    std::filesystem::remove_all(_dataFolder);
  }

  bool HasGl() const { return _window != nullptr; }
  const std::string& WindowError() const { return _windowError; }
  Engine::Runtime& Runtime() { return *_runtime; }
  Engine::GlRenderSystem& RenderSystem() { return *_renderSystem; }

  static int LiveParticles() {
    int count = 0;
    for (Engine::ParticleSystem* system : Engine::FindObjectsOfTypeInScenes<Engine::ParticleSystem>()) {
      count += system->ParticleCount();
    }
    return count;
  }

 private:
  static void BuildScene(Engine::Scene& scene) {
    auto& gameplay = scene.CreateObject("Gameplay").AddComponent<TheGame::GameplayManager>();
    Engine::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalRotation(Engine::Euler({50, -30, 0}));
    Engine::RenderSettings::SetSun(&sun.AddComponent<Engine::Light>());
    Engine::RenderSettings::SetSkyMaterial(Engine::AssetStore::Find<Engine::Material>("Dusk Sky"));

    Content::TowerPlan plan;
    plan.Name = "Bench Tower";
    plan.FloorCount = 10;
    plan.PointsPerFloor = 10;
    plan.PlaceProbability = 1;
    plan.LastActivatedFloor = plan.FloorCount - 1;
    Engine::Instantiate(
        Content::CreateTowerTemplate(plan, Content::CreateFireSpotTemplate({.Name = "Bench Fire Spot"})));

    Engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    cameraObject.GetTransform().SetLocalPosition({0, 17, -34});
    cameraObject.AddComponent<Engine::Camera>();
    cameraObject.AddComponent<Engine::CameraRenderSettings>();
    Content::ApplyPostProcessingLook();
    Content::AddHudScreen(scene, gameplay);
  }

  std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / "towerblaze-frame-bench";
  std::string _windowError;
  std::unique_ptr<Engine::GlWindow> _window;
  std::unique_ptr<Engine::Runtime> _runtime;
  std::unique_ptr<Engine::GlRenderSystem> _renderSystem;
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

void BM_FrameSimulation(benchmark::State& state) {
  Stage& stage = TheStage();
  for (auto _ : state) stage.Runtime().Tick(FrameSeconds);
  state.counters["particles"] = Stage::LiveParticles();
}
BENCHMARK(BM_FrameSimulation)->Unit(benchmark::kMillisecond);

/// The frame the render system draws for the bench's one post-processed camera, with the scene
/// drawn by the reference pass.
class ReferenceFrame {
 public:
  void Render() {
    Engine::GlDrawCalls::ResetCount();
    Engine::Camera& camera = *Engine::Camera::Main();
    Engine::GlFramebuffer& target = _post.SceneTarget(ScreenSize);
    target.Bind();
    glViewport(0, 0, ScreenSize.x, ScreenSize.y);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _scene.Draw(camera);
    _post.Resolve(Engine::PostProcessingSettings::Profile(), 0, {0, 0}, ScreenSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _ui.Draw(ScreenSize);
  }

 private:
  TestSupport::ReferenceScenePass _scene;
  Engine::GlPostProcessing _post;
  Engine::GlUiPass _ui;
};

void BM_FrameRendering(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.HasGl()) {
    state.SkipWithError(("no OpenGL context: " + stage.WindowError()).c_str());
    return;
  }
  for (auto _ : state) {
    stage.RenderSystem().Render();
    glFinish();
  }
  state.counters["particles"] = Stage::LiveParticles();
  state.counters["draw_calls"] = stage.RenderSystem().LastFrameStatistics().DrawCalls;
}
BENCHMARK(BM_FrameRendering)->Unit(benchmark::kMillisecond);

void BM_FrameRenderingReference(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.HasGl()) {
    state.SkipWithError(("no OpenGL context: " + stage.WindowError()).c_str());
    return;
  }
  ReferenceFrame frame;
  for (auto _ : state) {
    frame.Render();
    glFinish();
  }
  state.counters["particles"] = Stage::LiveParticles();
  state.counters["draw_calls"] = Engine::GlDrawCalls::Count();
}
BENCHMARK(BM_FrameRenderingReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
