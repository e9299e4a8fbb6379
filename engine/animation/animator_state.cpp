/*
 * Sets up a state's identity within its layer, answers length and looping from its clip, and adds
 * its outgoing transitions. Name hashes are computed once at construction, while the tag's hash is
 * renewed with each new tag.
 */
#include "engine/animation/animator_state.h"

#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_hash.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/errors.h"

namespace Engine {

// The hashes read the members because the parameters have been moved from by then; `_layerName`
// and `_name` must stay declared ahead of the hashes, as members initialize in declaration order.
AnimatorState::AnimatorState(const AnimatorController& controller, std::string layerName, std::string name, int index)
    : _controller(controller),
      _layerName(std::move(layerName)),
      _name(std::move(name)),
      _nameHash(StringToAnimationHash(_name)),
      _fullPathHash(StringToAnimationHash(_layerName + "." + _name)),
      _index(index),
      _tagHash(StringToAnimationHash("")) {}

float AnimatorState::Length() const {
  const AnimationClip* clip = _motion.Get();
  // Without a clip the state counts as 1 long, and `Loop` answers false.
  return clip != nullptr ? clip->Length() : 1.0f;
}

bool AnimatorState::Loop() const {
  const AnimationClip* clip = _motion.Get();
  return clip != nullptr && clip->Loop();
}

void AnimatorState::SetSpeed(float speed) {
  // Zero and negative speeds are accepted; only NaN and infinities throw.
  if (!std::isfinite(speed)) throw ArgumentOutOfRangeError("A state's speed must be finite: state '" + _name + "'.");
  _speed = speed;
}

void AnimatorState::SetTag(std::string tag) {
  _tag = std::move(tag);
  _tagHash = StringToAnimationHash(_tag);
}

AnimatorStateTransition& AnimatorState::AddTransition(const AnimatorState& destination) {
  // Layer names are unique only within a controller, so both the controller's address and the name
  // must match. A state may lead to itself.
  if (&destination._controller != &_controller || destination._layerName != _layerName) {
    throw InvalidOperationError("A transition from state '" + _name + "' must lead to a state of the same layer.");
  }
  _transitions.push_back(std::make_unique<AnimatorStateTransition>(_controller, destination.Index()));
  return *_transitions.back();
}

}  // namespace Engine
