#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/render/camera_render_settings.h"
#include "engine/scene/component.h"
#include "framework/application_settings_base.h"

namespace TheGame {

/// Switches post-processing on or off for a list of cameras as the player's display setting says:
/// at start, then at every change. The listener stays registered while the component is disabled.
class SetupPostProcessing : public Engine::Component {
 public:
  SetupPostProcessing() = default;
  /// A copy has the same cameras and listens once it is created itself.
  SetupPostProcessing(const SetupPostProcessing& other) : Component(other), Cameras(other.Cameras) {}

  /// Every entry should be set; a missing one is skipped with an error line.
  std::vector<Engine::Ref<Engine::CameraRenderSettings>> Cameras;

  /// Gives every listed camera the settings' post-processing switch, in order.
  void SetPostProcessing();

 protected:
  /// Needs the settings asset (throws like ApplicationSettingsBase::Instance without it).
  void onCreate() override;
  void onStart() override;

 private:
  Engine::ListenerSubscription _listener;
};

}  // namespace TheGame
