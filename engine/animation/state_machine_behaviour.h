#pragma once

#include <memory>

namespace Engine {

class Animator;
class AnimatorController;
struct AnimatorStateInfo;

/// Script attached to a state of an animator controller. The controller keeps the authored
/// instance; every animator playing the controller works with its own copy, so fields are per
/// animator. The animator calls, for each of its states: enter when the state is entered (also the
/// default state on the first update), update once per animator update while the state plays
/// (source and destination both during a blend), exit when it is left. Each call comes in the
/// three-argument form first, then in the four-argument form, so a subclass may close one form
/// with `final`. An exception escaping a call is logged as an error line and the update goes on.
///
/// Subclasses must be copy-constructible.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;

  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorController&) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorController&) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorController&) {}

 protected:
  StateMachineBehaviour() = default;
  StateMachineBehaviour(const StateMachineBehaviour&) = default;

 private:
  friend class AnimatorState;
  friend class Animator;
  using CloneFunction = std::unique_ptr<StateMachineBehaviour> (*)(const StateMachineBehaviour&);

  template <class T>
  static std::unique_ptr<StateMachineBehaviour> CloneAs(const StateMachineBehaviour& source) {
    return std::make_unique<T>(static_cast<const T&>(source));
  }

  /// A copy of this behaviour of its own type, fields included (set up by `AnimatorState::AddBehaviour`).
  std::unique_ptr<StateMachineBehaviour> Clone() const { return _clone(*this); }

  CloneFunction _clone = nullptr;
};

}  // namespace Engine
