#include "framework/ui/animated_int_count_drawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/time.h"

namespace Orvane::UI {

void AnimatedIntCountDrawer::Play() {
  _currentValue = 0;
  SetEnabled(true);
}

void AnimatedIntCountDrawer::Play(int targetValue) {
  TargetValue = targetValue;
  Play();
}

void AnimatedIntCountDrawer::Play(int targetValue, float delay) {
  AnimationDelay = delay;
  Play(targetValue);
}

void AnimatedIntCountDrawer::Play(int targetValue, float delay, float speed) {
  AnimationSpeed = speed;
  Play(targetValue, delay);
}

void AnimatedIntCountDrawer::onCreate() { _text = GetComponent<Engine::Text>(); }

void AnimatedIntCountDrawer::onEnable() {
  Show();
  _totalTime = 0;
  _currentStepTime = 0;
}

void AnimatedIntCountDrawer::onFrame() {
  _totalTime += Engine::Time::Delta();
  if (_totalTime < AnimationDelay) return;
  if (_currentStepTime < AnimationSpeed) {
    _currentStepTime += Engine::Time::Delta();
    return;
  }
  ApplySteps();
}

void AnimatedIntCountDrawer::ApplySteps() {
  // Steps are counted in double and capped at what is left, so a tiny speed or a huge target
  // cannot overflow; a speed that is not positive has no step length and goes straight to the end.
  const long long left = std::max(0LL, static_cast<long long>(TargetValue) - _currentValue);
  double steps = static_cast<double>(left);
  if (AnimationSpeed > 0) {
    steps = std::floor(static_cast<double>(_currentStepTime) / AnimationSpeed);
    _currentStepTime = std::fmod(_currentStepTime, AnimationSpeed);
  } else {
    _currentStepTime = 0;
  }
  _currentValue = steps >= static_cast<double>(left) ? TargetValue : _currentValue + static_cast<int>(steps);
  Show();
  if (_currentValue >= TargetValue) SetEnabled(false);
}

void AnimatedIntCountDrawer::Show() {
  if (_text) _text->SetText(std::to_string(_currentValue));
}

}  // namespace Orvane::UI
