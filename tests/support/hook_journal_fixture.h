#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "support/hook_recorder.h"
#include "support/runtime_fixture.h"

namespace TestSupport {

/// A runtime fixture whose hook recorders all write to `Journal`, in the order the hooks ran.
class HookJournalFixture : public RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    HookRecorder::Journal = &Journal;
  }
  void TearDown() override {
    RuntimeFixture::TearDown();
    HookRecorder::Journal = nullptr;
  }
  HookRecorder& AddRecorder(Engine::SceneObject& object, const std::string& label = "R") {
    HookRecorder::NextLabel = label;
    return object.AddComponent<HookRecorder>();
  }
  std::vector<std::string> Journal;
};

}  // namespace TestSupport
