#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Orvane::UI {

/// Counts the label on its object up from 0 to `TargetValue`, one unit every `AnimationSpeed`
/// seconds of game time after waiting `AnimationDelay` seconds from enabling; it disables itself
/// when the target is shown. A frame that applies steps adds no time towards the next one.
class AnimatedIntCountDrawer : public Engine::Component {
 public:
  AnimatedIntCountDrawer() = default;
  AnimatedIntCountDrawer(const AnimatedIntCountDrawer&) = default;

  int TargetValue = 0;
  /// Seconds to wait, counted from enabling, before counting starts.
  float AnimationDelay = 0;
  /// How many seconds will it take to switch to the next value. Not positive: the target shows at
  /// the first step.
  float AnimationSpeed = 1;

  /// Restarts the count from 0 with the given settings and enables the component. During a running
  /// count the timers and the label keep going; only the value restarts.
  void Play();
  void Play(int targetValue);
  void Play(int targetValue, float delay);
  void Play(int targetValue, float delay, float speed);

  int CurrentValue() const { return _currentValue; }

 protected:
  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  void ApplySteps();
  void Show();

  Engine::Ref<Engine::Text> _text;
  int _currentValue = 0;
  float _totalTime = 0;
  float _currentStepTime = 0;
};

}  // namespace Orvane::UI
