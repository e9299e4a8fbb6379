/*
 * Counts frames and unscaled seconds until the sampling time is reached, then writes the average
 * and starts a new sample.
 */
#include "gameplay/ui/fps_view.h"

#include <cmath>
#include <string>

#include "engine/time/time.h"
#include "framework/application_settings_base.h"

namespace TheGame::UI {

void FpsView::onEnable() {
  _settingListener = Orvane::ApplicationSettingsBase::Instance().OnShowFpsChange.Subscribe([this] { FollowSetting(); });
  // Changes made while this was disabled raised no callback here, so the setting is read once now.
  FollowSetting();
}

void FpsView::onDisable() { _settingListener.Reset(); }

void FpsView::FollowSetting() {
  if (ValueText) ValueText->SetEnabled(Orvane::ApplicationSettingsBase::Instance().ShowFps());
}

void FpsView::onFrame() {
  _sampledSeconds += Engine::Time::UnscaledDelta();
  ++_sampledFrames;
  if (_sampledSeconds < SamplingSeconds) return;
  // Divides by the time measured, as the last frame usually overshoots: 31 frames in 0.52 s show
  // "60 FPS".
  const long framesPerSecond = std::lround(static_cast<float>(_sampledFrames) / _sampledSeconds);
  if (ValueText) ValueText->SetText(std::to_string(framesPerSecond) + " FPS");
  _sampledSeconds = 0;
  _sampledFrames = 0;
}

}  // namespace TheGame::UI
