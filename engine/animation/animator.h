#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_controller_parameter.h"
#include "engine/animation/animator_layer_playback.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/animator_transition_info.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class AnimationPose;

/// Which clock an animator follows: scaled game time, or real time (plays while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays an animator controller on its scene object. Each update, per layer: the exit calls of
/// states left by `Play`, the enter call of a state not yet entered (the default state on the
/// first update), time advances, a finished blend ends with its source's exit call, a transition
/// whose conditions hold starts (its destination's enter call; its triggers are reset), and every
/// playing state gets its update call. Then the clips are sampled, blended by transition progress
/// and layer weight, and written to the objects below.
///
/// The engine advances every animator that is enabled on an active object once per frame, after
/// the frame routines; a disabled animator neither advances nor writes anything.
class Animator : public Component {
 public:
  /// As `Play`'s normalized time: keep the time of a state already playing, start others at 0.
  static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  /// Copies the controller, parameter values and settings; the copy starts in the default states
  /// with behaviour instances of its own, made from the controller.
  Animator(const Animator& other);

  /// The hash of state, tag and parameter names that state infos and `Play` use.
  static int StringToHash(std::string_view name);

  AnimatorController* Controller() const { return _controller.Get(); }
  /// Binds a controller: parameters back to its defaults, every layer to its default state,
  /// behaviour instances made afresh. Binding the controller already bound changes nothing.
  void SetController(AnimatorController* controller);

  AnimatorUpdateMode UpdateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
  /// Without it, disabling the animator sends it back to its default states and parameter values
  /// when it is enabled again.
  bool KeepStateOnDisable() const { return _keepStateOnDisable; }
  void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

  // Parameters. A name the controller lacks, or of another type, is ignored with a warning (and
  // reads 0 or false); without a controller a warning is logged once.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  /// Reads bools and triggers.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Switches a layer to a state at once (queries see it and, when enabled, the pose shows it);
  /// the left states' exit calls and the new state's enter call come with the next update. Layer
  /// -1 means the first layer that has the state. `KeepTime` keeps a state already playing where
  /// it is; any other time restarts the state there. A state the layer lacks is ignored with a
  /// warning; a layer index beyond the controller's throws ArgumentOutOfRangeError, as does a NaN
  /// or positive infinite time.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);

  // Queries on one layer; a layer index beyond the controller's throws ArgumentOutOfRangeError.
  // Without a controller there are no layers and every query answers empty.
  int LayerCount() const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state being blended to; empty when the layer is not blending.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
  bool IsInTransition(int layer) const;
  /// Whether the layer has a state with this name hash or full path hash.
  bool HasState(int layer, int stateHash) const;

  /// Advances by `seconds` at once (when enabled on an active object), as the engine does each
  /// frame. Negative or non-finite seconds throw ArgumentOutOfRangeError.
  void Update(float seconds);
  /// Back to the default states and parameter values, keeping the behaviour instances.
  void Rebind();

  /// This animator's behaviour instances of type T, over all layers and states in order.
  template <class T>
  std::vector<T*> GetBehaviours() {
    Sync();
    std::vector<T*> found;
    for (const auto& layer : _behaviours) {
      for (const BehaviourList& list : layer) {
        for (const auto& behaviour : list) {
          if (auto* typed = dynamic_cast<T*>(behaviour.get())) found.push_back(typed);
        }
      }
    }
    return found;
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;
  using BehaviourList = std::vector<std::shared_ptr<StateMachineBehaviour>>;
  enum class Phase { Enter, Update, Exit };

  /// One update of every layer, then the pose; used by the engine's frame and by `Update`.
  void Step(float seconds);
  void StepLayer(AnimatorController& controller, int layer, float seconds);
  void RunPendingExits(int layer);
  /// Moves a layer's play positions on; returns the current and next states' times before.
  std::pair<float, float> Advance(const AnimatorController& controller, int layer, float seconds);
  /// Starts the first transition of the layer that passes; false when none does.
  void StartTransition(AnimatorController& controller, int layer, float previousTime);
  bool Passes(const AnimatorController& controller, const AnimatorStateTransition& transition,
              const AnimatorState& source, float time, float previousTime) const;
  void Notify(Phase phase, int layer, int state, float normalizedTime);
  void ApplyPose();
  AnimationPose LayerPose(const AnimatorControllerLayer& layer, const AnimatorLayerPlayback& playback) const;

  void PlayState(int stateHash, int layer, float normalizedTime, std::string_view shownName);
  void JumpTo(AnimatorLayerPlayback& playback, int state, float normalizedTime);

  /// Brings play positions and behaviour instances in line with what the controller holds now.
  void Sync();
  void ResetPlayback();
  AnimatorLayerPlayback* PlaybackAt(int layer);
  /// The playback of a layer (the default state when no update has reached it yet).
  AnimatorLayerPlayback PlaybackOf(const AnimatorController& controller, int layer) const;
  /// The controller's layer; throws for an index beyond it. Null without a controller.
  const AnimatorControllerLayer* LayerFor(int layer) const;
  AnimatorStateInfo InfoFor(const AnimatorController& controller, int layer, int state, float normalizedTime) const;
  float Rate(const AnimatorController& controller, const AnimatorState& state) const;
  float SpeedMultiplier(const AnimatorController& controller, const AnimatorState& state) const;

  AnimatorController* RequireController() const;
  const AnimatorControllerParameter* FindParameter(std::string_view name,
                                                   std::initializer_list<AnimatorParameterType> types) const;
  std::string Describe() const;

  Ref<AnimatorController> _controller;
  AnimatorParameters _parameters;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
  bool _keepStateOnDisable = false;
  bool _resetOnEnable = false;
  mutable bool _warnedNoController = false;
  std::vector<AnimatorLayerPlayback> _layers;
  /// [layer][state]: this animator's copies of the states' behaviours.
  std::vector<std::vector<BehaviourList>> _behaviours;
  /// Changes whenever play positions are replaced (Play, Rebind, a new controller), so that a
  /// running update notices what its callbacks did.
  std::uint64_t _playVersion = 0;
};

}  // namespace Engine
