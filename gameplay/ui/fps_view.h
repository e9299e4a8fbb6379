#pragma once

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"

namespace TheGame::UI {

/// The frame-rate counter: frames per second of real time, averaged over half a second, shown on
/// its label while the settings' `ShowFps` is on.
class FpsView : public Engine::Component {
 public:
  Engine::Ref<Engine::RichText> ValueText;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

 private:
  static constexpr float SamplingSeconds = 0.5f;

  void FollowSetting();

  Engine::ListenerSubscription _settingListener;
  float _sampledSeconds = 0;
  int _sampledFrames = 0;
};

}  // namespace TheGame::UI
