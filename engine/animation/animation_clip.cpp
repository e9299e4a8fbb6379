/*
 * Holds a clip's curves and turns a point of play into values on scene objects. TimeAt maps a
 * state's normalized time to seconds, the unit that curves are keyed in. Sample writes one clip by
 * itself through a temporary pose, with no animator or blending involved.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_pose.h"
#include "engine/core/errors.h"

namespace Engine {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop) : Object(std::move(name)), _loop(loop) {
  SetLength(lengthSeconds);
}

void AnimationClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) {
    throw ArgumentOutOfRangeError("An animation clip's length must be positive: clip '" + Name() + "'.");
  }
  _length = seconds;
}

void AnimationClip::AddCurve(std::string path, std::string property, AnimationCurve curve) {
  _curves.push_back(PropertyCurve{std::move(path), std::move(property), std::move(curve)});
}

float AnimationClip::TimeAt(float normalizedTime) const {
  if (!std::isfinite(normalizedTime)) return 0;
  if (!_loop) return std::clamp(normalizedTime, 0.0f, 1.0f) * _length;
  // Floor wraps backward play too: -0.25 lands at 0.75 of the length, while exactly 1 lands back
  // at 0.
  return (normalizedTime - std::floor(normalizedTime)) * _length;
}

void AnimationClip::Sample(SceneObject& root, float seconds) const {
  AnimationPose pose;
  pose.AddClip(*this, seconds);
  pose.Apply(root);
}

}  // namespace Engine
