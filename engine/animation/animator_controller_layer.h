#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/animation/animator_state_transition.h"

namespace Engine {

class AnimationClip;
class AnimatorController;

/// One state machine of a controller: its states, the default state an animator starts in, and
/// the transitions allowed from any state. Layers above the first override the ones below by
/// their weight. Owned by the controller; made with `AnimatorController::AddLayer`.
class AnimatorControllerLayer {
 public:
  AnimatorControllerLayer(const AnimatorController& controller, std::string name, float weight);
  AnimatorControllerLayer(const AnimatorControllerLayer&) = delete;
  AnimatorControllerLayer& operator=(const AnimatorControllerLayer&) = delete;

  const std::string& Name() const { return _name; }
  /// How much the layer overrides the ones below, in [0, 1]; the first layer always counts fully.
  float Weight() const { return _weight; }
  /// Clamped to [0, 1]; non-finite values throw ArgumentOutOfRangeError.
  void SetWeight(float weight);

  /// Adds a state; the first one added becomes the default state. A name already used in the
  /// layer throws InvalidOperationError.
  AnimatorState& AddState(std::string name, AnimationClip* motion = nullptr);
  const std::vector<std::unique_ptr<AnimatorState>>& States() const { return _states; }
  /// The state with this name, or null.
  AnimatorState* FindState(std::string_view name) const;
  /// The state whose name hash or full path hash is `hash`, or null.
  AnimatorState* FindState(int hash) const;

  /// -1 while the layer has no state.
  int DefaultStateIndex() const { return _defaultStateIndex; }
  /// A state of another layer throws InvalidOperationError.
  void SetDefaultState(const AnimatorState& state);

  /// A transition that may be taken from whichever state plays (never into the state already
  /// playing); tried before the playing state's own transitions, in the order added.
  AnimatorStateTransition& AddAnyStateTransition(const AnimatorState& destination);
  const std::vector<std::unique_ptr<AnimatorStateTransition>>& AnyStateTransitions() const {
    return _anyStateTransitions;
  }

 private:
  bool Owns(const AnimatorState& state) const;

  const AnimatorController& _controller;  // the owner: outlives every layer it holds
  std::string _name;
  float _weight;
  std::vector<std::unique_ptr<AnimatorState>> _states;
  int _defaultStateIndex = -1;
  std::vector<std::unique_ptr<AnimatorStateTransition>> _anyStateTransitions;
};

}  // namespace Engine
