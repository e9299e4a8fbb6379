#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_state_transition.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"

namespace Engine {

class AnimatorController;

/// A named state of a controller layer: the clip it plays, how fast, its behaviours and the
/// transitions that leave it. Owned by its layer; made with `AnimatorControllerLayer::AddState`.
class AnimatorState {
 public:
  AnimatorState(const AnimatorController& controller, std::string layerName, std::string name, int index);
  AnimatorState(const AnimatorState&) = delete;
  AnimatorState& operator=(const AnimatorState&) = delete;

  const std::string& Name() const { return _name; }
  /// `Animator::StringToHash` of the name.
  int NameHash() const { return _nameHash; }
  /// `Animator::StringToHash` of "LayerName.StateName".
  int FullPathHash() const { return _fullPathHash; }
  /// The position of the state in its layer.
  int Index() const { return _index; }

  /// The clip played; an empty state plays nothing and lasts one second.
  AnimationClip* Motion() const { return _motion.Get(); }
  void SetMotion(AnimationClip* clip) { _motion = clip; }
  /// Seconds of one play-through of the motion (1 without one).
  float Length() const;
  bool Loop() const;

  /// Play rate; 1 is the clip's own pace. Non-finite values throw ArgumentOutOfRangeError.
  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  /// A float parameter that multiplies the speed; empty for none.
  const std::string& SpeedParameter() const { return _speedParameter; }
  void SetSpeedParameter(std::string floatParameter) { _speedParameter = std::move(floatParameter); }

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag);
  int TagHash() const { return _tagHash; }

  /// Attaches a behaviour made from `args`; the animators playing the controller work on copies.
  template <class T, class... Args>
  T& AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "state behaviours derive from StateMachineBehaviour");
    static_assert(std::is_copy_constructible_v<T>, "state behaviours are copied for every animator");
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    behaviour->_clone = &StateMachineBehaviour::CloneAs<T>;
    T& added = *behaviour;
    _behaviours.push_back(std::move(behaviour));
    return added;
  }
  const std::vector<std::unique_ptr<StateMachineBehaviour>>& Behaviours() const { return _behaviours; }

  /// A transition to another state (or this one) of the same layer; one of another layer throws
  /// InvalidOperationError. Transitions are tried in the order added.
  AnimatorStateTransition& AddTransition(const AnimatorState& destination);
  const std::vector<std::unique_ptr<AnimatorStateTransition>>& Transitions() const { return _transitions; }

 private:
  const AnimatorController& _controller;  // the owner: outlives every state it holds
  std::string _layerName;
  std::string _name;
  int _nameHash;
  int _fullPathHash;
  int _index;
  Ref<AnimationClip> _motion;
  float _speed = 1;
  std::string _speedParameter;
  std::string _tag;
  int _tagHash;
  std::vector<std::unique_ptr<StateMachineBehaviour>> _behaviours;
  std::vector<std::unique_ptr<AnimatorStateTransition>> _transitions;
};

}  // namespace Engine
