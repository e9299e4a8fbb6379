/*
 * Copies one settings switch to a list of cameras, with SetPostProcessing serving both the start
 * and the change event. It reads the setting afresh on each call, so the event needs to carry no
 * value.
 */
#include "gameplay/setup_post_processing.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace TheGame {

using Orvane::ApplicationSettingsBase;

void SetupPostProcessing::SetPostProcessing() {
  const bool enabled = ApplicationSettingsBase::Instance().PostProcessing();
  for (std::size_t index = 0; index < Cameras.size(); ++index) {
    // A missing entry is logged with its zero-based index and the loop goes on, so later cameras
    // still get the value.
    if (Engine::CameraRenderSettings* camera = Cameras[index].Get()) {
      camera->SetRenderPostProcessing(enabled);
    } else {
      Engine::Log::Error("SetupPostProcessing on '" + GetSceneObject().Name() + "': camera entry " +
                         std::to_string(index) + " is not set.");
    }
  }
}

void SetupPostProcessing::onCreate() {
  _listener = ApplicationSettingsBase::Instance().OnPostProcessingChange.Subscribe([this] { SetPostProcessing(); });
}

void SetupPostProcessing::onStart() { SetPostProcessing(); }

}  // namespace TheGame
