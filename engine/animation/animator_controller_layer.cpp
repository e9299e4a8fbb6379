/*
 * Holds the states of one layer and the transitions that start from any of them. A state's index
 * is its position in the layer's list, and both the default state and transition destinations are
 * kept as such indices. `Owns` therefore guards each place that takes a state from the caller and
 * stores its index.
 */
#include "engine/animation/animator_controller_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_hash.h"
#include "engine/core/errors.h"

namespace Engine {

AnimatorControllerLayer::AnimatorControllerLayer(const AnimatorController& controller, std::string name, float weight)
    : _controller(controller), _name(std::move(name)) {
  // Going through the setter gives the constructor the same range rule; a non-finite weight makes
  // construction throw.
  SetWeight(weight);
}

void AnimatorControllerLayer::SetWeight(float weight) {
  // Tested before clamping because a NaN would pass through `std::clamp` unchanged. Finite values
  // are pulled in: 1.5 becomes 1, -0.2 becomes 0.
  if (!std::isfinite(weight)) throw ArgumentOutOfRangeError("A layer's weight must be finite: layer '" + _name + "'.");
  _weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorState& AnimatorControllerLayer::AddState(std::string name, AnimationClip* motion) {
  if (FindState(name) != nullptr) {
    throw InvalidOperationError("Layer '" + _name + "' already has a state named '" + name + "'.");
  }
  // Taken before the push, so it equals the slot the new state lands in; `Owns` relies on this
  // match.
  const int index = static_cast<int>(_states.size());
  _states.push_back(std::make_unique<AnimatorState>(_controller, _name, std::move(name), index));
  _states.back()->SetMotion(motion);
  if (_defaultStateIndex < 0) _defaultStateIndex = index;
  return *_states.back();
}

AnimatorState* AnimatorControllerLayer::FindState(std::string_view name) const {
  for (const auto& state : _states) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

AnimatorState* AnimatorControllerLayer::FindState(int hash) const {
  for (const auto& state : _states) {
    // State "Run" in layer "Base" is found by the hash of "Run" or of "Base.Run"; if several
    // match, the first added wins.
    if (state->NameHash() == hash || state->FullPathHash() == hash) return state.get();
  }
  return nullptr;
}

bool AnimatorControllerLayer::Owns(const AnimatorState& state) const {
  // Indices repeat between layers, so the address decides. With two states here, a foreign state
  // of index 5 fails the bounds test, which also keeps the access in range, and one of index 1
  // fails the address test.
  return state.Index() < static_cast<int>(_states.size()) &&
         _states[static_cast<std::size_t>(state.Index())].get() == &state;
}

void AnimatorControllerLayer::SetDefaultState(const AnimatorState& state) {
  if (!Owns(state))
    throw InvalidOperationError("The default state of layer '" + _name + "' must be one of its states.");
  _defaultStateIndex = state.Index();
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(const AnimatorState& destination) {
  if (!Owns(destination)) {
    throw InvalidOperationError("An any-state transition of layer '" + _name + "' must lead to one of its states.");
  }
  _anyStateTransitions.push_back(std::make_unique<AnimatorStateTransition>(_controller, destination.Index()));
  return *_anyStateTransitions.back();
}

}  // namespace Engine
