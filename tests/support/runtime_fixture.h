#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "support/log_capture.h"

namespace TestSupport {

/// A fresh runtime per test with an empty live scene named "Test", a seeded random generator,
/// its own temporary data folder and a log capture.
class RuntimeFixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  Engine::Scene& TestScene() { return *Engine::SceneManager::ActiveScene(); }
  /// Runs frames of 1/60 s (or the given length).
  void Frames(int count, float seconds = 1.0f / 60.0f) { _runtime->TickFrames(count, seconds); }
  Engine::Runtime& Runtime() { return *_runtime; }
  const std::filesystem::path& DataFolder() const { return _dataFolder; }

  LogCapture Log;

 private:
  std::unique_ptr<Engine::Runtime> _runtime;
  std::filesystem::path _dataFolder;
};

}  // namespace TestSupport
