/*
 * Sets up and takes down the engine state around each test.
 */
#include "support/runtime_fixture.h"

#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "support/temp_folder.h"

namespace TestSupport {

void RuntimeFixture::SetUp() {
  Engine::Random::Seed(12345);
  _dataFolder = MakeTempFolder();
  // Set before the runtime is made, so its constructor already runs with the temporary folder.
  Engine::Platform::SetDataFolderOverride(_dataFolder);
  _runtime = std::make_unique<Engine::Runtime>();
  Engine::SceneManager::Register("Test", [](Engine::Scene&) {});
  Engine::SceneManager::Load("Test");
}

void RuntimeFixture::TearDown() {
  // Destroyed first, while the override and folder still exist.
  _runtime.reset();
  Engine::Platform::ResetForTests();
  std::error_code ignored;
  std::filesystem::remove_all(_dataFolder, ignored);
}

}  // namespace TestSupport
