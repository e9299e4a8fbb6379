/*
 * Plays a controller's states on one object: it moves play positions, runs cross-fades, calls
 * state behaviours and writes the blended pose. Step first calls Sync to bind layers and behaviour
 * copies, then runs StepLayer for each layer, then ApplyPose. Behaviours may call back into the
 * animator at any point, so a change of `_playVersion` tells a running step that its positions
 * were replaced. Play moves positions at once but leaves the enter and exit callbacks to the next
 * step, with owed exits queued in PendingExits.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_hash.h"
#include "engine/animation/animation_pose.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

const char* TypeLabel(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

/// Whether a source at `time` (having been at `previousTime` before this update) has played as
/// far as the exit time: on a looping state below 1, the point of the current loop, or a point
/// of a loop this update stepped over.
bool ExitTimeReached(float exitTime, float time, float previousTime, bool loop) {
  // From 1 upwards the exit time counts total play, so 2.5 means two and a half loops, and it
  // stays reached from then on.
  if (!loop || exitTime >= 1) return time >= exitTime;
  if (time - std::floor(time) >= exitTime) return true;
  // Catches an exit point passed just before the wrap. With exit time 0.9 and a move from 0.8 to
  // 1.2, the loop fraction is only 0.2, but floor(0.3) = 0 is above floor(-0.1) = -1, so it counts
  // as reached.
  return std::floor(time - exitTime) > std::floor(previousTime - exitTime);
}

// Wraps each behaviour callback separately, so one that throws is logged and neither the other
// behaviours nor the rest of the step are lost.
template <class Call>
void Guarded(Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  } catch (...) {
    Log::Error("Unknown exception in a state behaviour.");
  }
}

// Clears only the transition fields and leaves Current alone, so callers must first copy out
// whatever they still need from Next and NextTime.
void EndBlend(AnimatorLayerPlayback& playback) {
  playback.Next = -1;
  playback.NextTime = 0;
  playback.TransitionElapsed = 0;
  playback.TransitionDuration = 0;
  playback.TransitionFromAnyState = false;
}

}  // namespace

// Play positions and behaviour copies are deliberately not copied: the new animator starts from
// the default states, and Sync clones behaviours of its own for it.
Animator::Animator(const Animator& other)
    : Component(other),
      _controller(other._controller),
      _parameters(other._parameters),
      _updateMode(other._updateMode),
      _keepStateOnDisable(other._keepStateOnDisable) {}

int Animator::StringToHash(std::string_view name) { return StringToAnimationHash(name); }

void Animator::SetController(AnimatorController* controller) {
  // Null always goes on to the clearing below, even when Get() already gives null, so that
  // parameters and behaviours left from an earlier controller are dropped as well.
  if (_controller.Get() == controller && controller != nullptr) return;
  _controller = controller;
  _parameters.Clear();
  // Sync only appends missing copies, so the old controller's behaviours must go before
  // ResetPlayback calls it, or they would stay bound to the new controller's states.
  _behaviours.clear();
  _warnedNoController = false;
  ResetPlayback();
}

// ---- parameters ----

std::string Animator::Describe() const { return "Animator on '" + GetSceneObject().Name() + "'"; }

AnimatorController* Animator::RequireController() const {
  AnimatorController* controller = _controller.Get();
  // Warned once until SetController resets the flag, since parameters may be read or written every
  // frame.
  if (controller == nullptr && !_warnedNoController) {
    _warnedNoController = true;
    Log::Warning(Describe() + " has no controller.");
  }
  return controller;
}

// Shared lookup of the getters and setters below. Null means that there is no controller, no such
// name or a type not in `types`; a getter then returns 0 or false and a setter does nothing.
const AnimatorControllerParameter* Animator::FindParameter(std::string_view name,
                                                           std::initializer_list<AnimatorParameterType> types) const {
  const AnimatorController* controller = RequireController();
  if (controller == nullptr) return nullptr;
  const AnimatorControllerParameter* parameter = controller->FindParameter(name);
  if (parameter == nullptr) {
    Log::Warning(Describe() + ": parameter '" + std::string(name) + "' does not exist.");
    return nullptr;
  }
  if (std::find(types.begin(), types.end(), parameter->Type) == types.end()) {
    Log::Warning(Describe() + ": parameter '" + std::string(name) + "' is of type " + TypeLabel(parameter->Type) + ".");
    return nullptr;
  }
  return parameter;
}

float Animator::GetFloat(std::string_view name) const {
  const auto* parameter = FindParameter(name, {AnimatorParameterType::Float});
  return parameter != nullptr ? _parameters.Float(*parameter) : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto* parameter = FindParameter(name, {AnimatorParameterType::Float}))
    _parameters.SetFloat(*parameter, value);
}

int Animator::GetInteger(std::string_view name) const {
  const auto* parameter = FindParameter(name, {AnimatorParameterType::Int});
  return parameter != nullptr ? _parameters.Int(*parameter) : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const auto* parameter = FindParameter(name, {AnimatorParameterType::Int})) _parameters.SetInt(*parameter, value);
}

bool Animator::GetBool(std::string_view name) const {
  // A trigger is stored as a bool and can be read as one, but SetBool refuses it, so it is set and
  // cleared only through its own two methods.
  const auto* parameter = FindParameter(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger});
  return parameter != nullptr && _parameters.Bool(*parameter);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto* parameter = FindParameter(name, {AnimatorParameterType::Bool}))
    _parameters.SetBool(*parameter, value);
}

void Animator::SetTrigger(std::string_view name) {
  if (const auto* parameter = FindParameter(name, {AnimatorParameterType::Trigger}))
    _parameters.SetBool(*parameter, true);
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto* parameter = FindParameter(name, {AnimatorParameterType::Trigger})) {
    _parameters.SetBool(*parameter, false);
  }
}

// ---- playing a state ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  PlayState(StringToHash(stateName), layer, normalizedTime, stateName);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  std::string shownName = "#";  // appended rather than concatenated: GCC 12 warns falsely on the latter
  shownName += std::to_string(stateHash);
  PlayState(stateHash, layer, normalizedTime, shownName);
}

// Both Play overloads end here. It moves the play position and shows the new pose right away,
// while the behaviours hear of the change in the layer's next step.
void Animator::PlayState(int stateHash, int layer, float normalizedTime, std::string_view shownName) {
  if (std::isnan(normalizedTime) || normalizedTime == std::numeric_limits<float>::infinity()) {
    throw ArgumentOutOfRangeError(Describe() + ": a state is played at a finite normalized time.");
  }
  AnimatorController* controller = RequireController();
  if (controller == nullptr) return;
  int layerIndex = layer;
  const AnimatorState* state = nullptr;
  // Layer -1 searches the layers in order and takes the first that has the state.
  if (layer == -1) {
    for (int i = 0; i < controller->LayerCount() && state == nullptr; ++i) {
      state = controller->Layer(i).FindState(stateHash);
      layerIndex = i;
    }
  } else {
    state = controller->Layer(layer).FindState(stateHash);
  }
  if (state == nullptr) {
    Log::Warning(Describe() + ": no state '" + std::string(shownName) + "' to play.");
    return;
  }
  // The layer may not have a playback entry yet, for example before the first step, so Sync has to
  // run before `_layers` is indexed.
  Sync();
  JumpTo(_layers[static_cast<std::size_t>(layerIndex)], state->Index(), normalizedTime);
  // Makes a StepLayer that is on the call stack, when a behaviour called Play, stop using the
  // positions it was working with.
  ++_playVersion;
  if (IsActiveAndEnabled()) ApplyPose();
}

// Moves a layer to a state and queues an exit for each state it leaves that has been entered. With
// KeepTime, a state that is already playing, as the current one or as the target of a fade, goes
// on from where it is instead of restarting.
void Animator::JumpTo(AnimatorLayerPlayback& playback, int state, float normalizedTime) {
  const bool keep = normalizedTime == KeepTime;
  if (keep && state == playback.Current) {
    // Staying in the current state cancels the fade, so the state being faded in is the one that
    // leaves.
    if (playback.InTransition()) playback.PendingExits.push_back({playback.Next, playback.NextTime});
    EndBlend(playback);
    return;
  }
  if (keep && state == playback.Next) {
    if (playback.CurrentEntered) playback.PendingExits.push_back({playback.Current, playback.CurrentTime});
    playback.Current = playback.Next;
    playback.CurrentTime = playback.NextTime;
    // The fade's target had its enter callback when the fade started, so it must not get a second
    // one on becoming current.
    playback.CurrentEntered = true;
    EndBlend(playback);
    return;
  }
  // A state whose enter callback has not run is owed no exit. If A and then B are played between
  // two steps, A is replaced without any callback.
  if (playback.Current >= 0 && playback.CurrentEntered) {
    playback.PendingExits.push_back({playback.Current, playback.CurrentTime});
  }
  if (playback.InTransition()) playback.PendingExits.push_back({playback.Next, playback.NextTime});
  playback.Current = state;
  playback.CurrentTime = keep ? 0.0f : normalizedTime;
  // Makes the next StepLayer send the enter callback, after the exits queued above.
  playback.CurrentEntered = false;
  EndBlend(playback);
}

// ---- queries ----

int Animator::LayerCount() const {
  // The queries read the controller directly instead of through RequireController, so without one
  // they return 0, false or an empty info and log nothing.
  const AnimatorController* controller = _controller.Get();
  return controller != nullptr ? controller->LayerCount() : 0;
}

const AnimatorControllerLayer* Animator::LayerFor(int layer) const {
  const AnimatorController* controller = _controller.Get();
  return controller != nullptr ? &controller->Layer(layer) : nullptr;
}

// Gives queries a usable position before Sync has bound the layer: the default state, with nothing
// written to the animator. The index can still be negative, which GetCurrentAnimatorStateInfo and
// LayerPose check for.
AnimatorLayerPlayback Animator::PlaybackOf(const AnimatorController& controller, int layer) const {
  if (layer < static_cast<int>(_layers.size()) && _layers[static_cast<std::size_t>(layer)].Current >= 0) {
    return _layers[static_cast<std::size_t>(layer)];
  }
  AnimatorLayerPlayback fresh;
  fresh.Current = controller.Layer(layer).DefaultStateIndex();
  return fresh;
}

AnimatorStateInfo Animator::InfoFor(const AnimatorController& controller, int layer, int state,
                                    float normalizedTime) const {
  const AnimatorState& played = *controller.Layer(layer).States()[static_cast<std::size_t>(state)];
  return AnimatorStateInfo{played.FullPathHash(), played.NameHash(), normalizedTime,
                           played.Length(),       played.Speed(),    SpeedMultiplier(controller, played),
                           played.TagHash(),      played.Loop()};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (LayerFor(layer) == nullptr) return {};
  const AnimatorController& controller = *_controller.Get();
  const AnimatorLayerPlayback playback = PlaybackOf(controller, layer);
  if (playback.Current < 0) return {};
  return InfoFor(controller, layer, playback.Current, playback.CurrentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (LayerFor(layer) == nullptr) return {};
  const AnimatorController& controller = *_controller.Get();
  const AnimatorLayerPlayback playback = PlaybackOf(controller, layer);
  if (!playback.InTransition()) return {};
  return InfoFor(controller, layer, playback.Next, playback.NextTime);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
  if (LayerFor(layer) == nullptr) return {};
  const AnimatorLayerPlayback playback = PlaybackOf(*_controller.Get(), layer);
  if (!playback.InTransition()) return {};
  // The division is by a positive number, because StartTransition begins a fade only when its
  // duration is above 0.
  return AnimatorTransitionInfo{std::clamp(playback.TransitionElapsed / playback.TransitionDuration, 0.0f, 1.0f),
                                playback.TransitionDuration, playback.TransitionFromAnyState};
}

bool Animator::IsInTransition(int layer) const {
  if (LayerFor(layer) == nullptr) return false;
  return PlaybackOf(*_controller.Get(), layer).InTransition();
}

bool Animator::HasState(int layer, int stateHash) const {
  const AnimatorControllerLayer* found = LayerFor(layer);
  return found != nullptr && found->FindState(stateHash) != nullptr;
}

// Falls back to 1 without a warning when the state names no speed parameter, or names one that is
// missing or not a float.
float Animator::SpeedMultiplier(const AnimatorController& controller, const AnimatorState& state) const {
  if (state.SpeedParameter().empty()) return 1;
  const AnimatorControllerParameter* parameter = controller.FindParameter(state.SpeedParameter());
  if (parameter == nullptr || parameter->Type != AnimatorParameterType::Float) return 1;
  return _parameters.Float(*parameter);
}

float Animator::Rate(const AnimatorController& controller, const AnimatorState& state) const {
  return state.Speed() * SpeedMultiplier(controller, state) / state.Length();
}

// ---- advancing ----

void Animator::Update(float seconds) {
  // Zero is accepted: such an update sends owed callbacks and tests transitions without moving
  // time.
  if (!std::isfinite(seconds) || seconds < 0) {
    throw ArgumentOutOfRangeError(Describe() + ": an update needs finite, non-negative seconds.");
  }
  if (IsActiveAndEnabled()) Step(seconds);
}

void Animator::Step(float seconds) {
  if (_controller.Get() == nullptr) return;
  Sync();
  for (int layer = 0;; ++layer) {
    // Fetched again for each layer, because a behaviour called in the previous one may have set
    // another controller, with fewer layers or none at all.
    AnimatorController* controller = _controller.Get();
    if (controller == nullptr || layer >= controller->LayerCount() || layer >= static_cast<int>(_layers.size())) break;
    StepLayer(*controller, layer, seconds);
  }
  // A callback may have disabled the animator during the step, in which case the objects keep
  // their last pose.
  if (IsActiveAndEnabled()) ApplyPose();
}

AnimatorLayerPlayback* Animator::PlaybackAt(int layer) {
  return layer < static_cast<int>(_layers.size()) ? &_layers[static_cast<std::size_t>(layer)] : nullptr;
}

// Sends the exits that Play left behind, oldest first. Exits queued by these callbacks themselves
// are sent in the same loop.
void Animator::RunPendingExits(int layer) {
  for (AnimatorLayerPlayback* playback = PlaybackAt(layer); playback != nullptr && !playback->PendingExits.empty();
       playback = PlaybackAt(layer)) {
    const AnimatorLayerPlayback::Left left = playback->PendingExits.front();
    // Removed before the callback runs, since the callback may add to this list or rebuild the
    // layers, and the entry must not be sent twice.
    playback->PendingExits.erase(playback->PendingExits.begin());
    Notify(Phase::Exit, layer, left.State, left.NormalizedTime);
  }
}

// One layer's step in fixed order: owed exits, a pending enter, advancing time, finishing a fade,
// starting a new transition, then the update callbacks.
void Animator::StepLayer(AnimatorController& controller, int layer, float seconds) {
  RunPendingExits(layer);
  // Callbacks may replace the play positions (which ends this layer's step) or grow the vector,
  // so the playback is looked up afresh after each of them.
  const std::uint64_t version = _playVersion;
  // The version is read after the owed exits have run, so a Play made in one of those callbacks is
  // carried out by this step rather than ending it.
  const auto replaced = [&] { return version != _playVersion; };
  const auto playback = [&]() -> AnimatorLayerPlayback& { return _layers[static_cast<std::size_t>(layer)]; };
  if (PlaybackAt(layer) == nullptr || playback().Current < 0) return;

  if (!playback().CurrentEntered) {
    // Set before the callback so that a Play made inside OnStateEnter sees this state as entered
    // and queues its exit.
    playback().CurrentEntered = true;
    Notify(Phase::Enter, layer, playback().Current, playback().CurrentTime);
    if (replaced()) return;
  }

  auto [previousTime, previousNextTime] = Advance(controller, layer, seconds);
  // A finished fade makes its target current. Only the exit of the old state is sent, as the
  // target was entered when the fade began.
  if (playback().InTransition() && playback().TransitionElapsed >= playback().TransitionDuration) {
    AnimatorLayerPlayback& ending = playback();
    const AnimatorLayerPlayback::Left left{ending.Current, ending.CurrentTime};
    ending.Current = ending.Next;
    ending.CurrentTime = ending.NextTime;
    // The target is now the source for the exit time test below, so the time to compare with must
    // be its own from before this advance.
    previousTime = previousNextTime;
    EndBlend(ending);
    Notify(Phase::Exit, layer, left.State, left.NormalizedTime);
    if (replaced()) return;
  }

  // Not an else branch: a fade that ended just above can be followed by a new transition in the
  // same step.
  if (!playback().InTransition()) {
    StartTransition(controller, layer, previousTime);
    if (replaced()) return;
  }

  // A copy, because the first update callback may replace the positions. During a fade both states
  // are updated, the current one first.
  const AnimatorLayerPlayback now = playback();
  Notify(Phase::Update, layer, now.Current, now.CurrentTime);
  if (replaced() || !now.InTransition()) return;
  Notify(Phase::Update, layer, now.Next, now.NextTime);
}

// Moves the layer's times and returns the ones from before, which ExitTimeReached needs to notice
// a point that was stepped over. Both states of a fade keep playing, each at its own rate.
std::pair<float, float> Animator::Advance(const AnimatorController& controller, int layer, float seconds) {
  AnimatorLayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
  const auto& states = controller.Layer(layer).States();
  const std::pair<float, float> previous{playback.CurrentTime, playback.NextTime};
  playback.CurrentTime += seconds * Rate(controller, *states[static_cast<std::size_t>(playback.Current)]);
  if (playback.InTransition()) {
    playback.NextTime += seconds * Rate(controller, *states[static_cast<std::size_t>(playback.Next)]);
    // Counted in plain seconds, so the speed of the states does not change how long a fade lasts.
    playback.TransitionElapsed += seconds;
  }
  return previous;
}

bool Animator::Passes(const AnimatorController& controller, const AnimatorStateTransition& transition,
                      const AnimatorState& source, float time, float previousTime) const {
  if (transition.HasExitTime() && !ExitTimeReached(transition.ExitTime(), time, previousTime, source.Loop())) {
    return false;
  }
  // An empty condition list holds, so a transition with neither conditions nor an exit time passes
  // at the first test.
  return std::all_of(transition.Conditions().begin(), transition.Conditions().end(),
                     [&](const AnimatorCondition& condition) { return _parameters.Holds(condition, controller); });
}

// Picks the first transition that passes, trying those from any state before the source state's
// own, and either begins a fade or switches at once.
void Animator::StartTransition(AnimatorController& controller, int layer, float previousTime) {
  AnimatorLayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
  const AnimatorControllerLayer& layerData = controller.Layer(layer);
  const AnimatorState& source = *layerData.States()[static_cast<std::size_t>(playback.Current)];
  const AnimatorStateTransition* chosen = nullptr;
  bool fromAnyState = false;
  for (const auto& transition : layerData.AnyStateTransitions()) {
    // Without this test, an any-state transition would keep restarting its own destination for as
    // long as its conditions hold.
    if (transition->DestinationIndex() != playback.Current &&
        Passes(controller, *transition, source, playback.CurrentTime, previousTime)) {
      chosen = transition.get();
      fromAnyState = true;
      break;
    }
  }
  for (const auto& transition : source.Transitions()) {
    if (chosen != nullptr) break;
    if (Passes(controller, *transition, source, playback.CurrentTime, previousTime)) chosen = transition.get();
  }
  if (chosen == nullptr) return;

  // Only the chosen transition's conditions are passed on, so triggers that it does not use remain
  // for others.
  _parameters.ConsumeTriggers(chosen->Conditions(), controller);
  // A duration that is not fixed is a fraction of the source state's length: 0.25 of a 2 second
  // state fades for 0.5 seconds.
  const float duration = chosen->HasFixedDuration() ? chosen->Duration() : chosen->Duration() * source.Length();
  const int destination = chosen->DestinationIndex();
  const float offset = chosen->Offset();
  if (duration > 0) {
    playback.Next = destination;
    playback.NextTime = offset;
    playback.TransitionElapsed = 0;
    playback.TransitionDuration = duration;
    playback.TransitionFromAnyState = fromAnyState;
    Notify(Phase::Enter, layer, destination, offset);
    return;
  }
  const AnimatorLayerPlayback::Left left{playback.Current, playback.CurrentTime};
  // The position is switched before the callbacks, so a behaviour asking for the current state
  // already gets the destination.
  playback.Current = destination;
  playback.CurrentTime = offset;
  const std::uint64_t version = _playVersion;
  Notify(Phase::Exit, layer, left.State, left.NormalizedTime);
  if (version == _playVersion) Notify(Phase::Enter, layer, destination, offset);
}

void Animator::Notify(Phase phase, int layer, int state, float normalizedTime) {
  AnimatorController* controller = _controller.Get();
  if (controller == nullptr || layer >= static_cast<int>(_behaviours.size())) return;
  const auto& states = _behaviours[static_cast<std::size_t>(layer)];
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  const BehaviourList behaviours = states[static_cast<std::size_t>(state)];  // a copy: callbacks may rebind
  // Taken once, so all behaviours of this notification see the same values even if one of them
  // changes the animator.
  const AnimatorStateInfo info = InfoFor(*controller, layer, state, normalizedTime);
  for (const auto& behaviour : behaviours) {
    switch (phase) {
      case Phase::Enter:
        Guarded([&] { behaviour->OnStateEnter(*this, info, layer); });
        Guarded([&] { behaviour->OnStateEnter(*this, info, layer, *controller); });
        break;
      case Phase::Update:
        Guarded([&] { behaviour->OnStateUpdate(*this, info, layer); });
        Guarded([&] { behaviour->OnStateUpdate(*this, info, layer, *controller); });
        break;
      case Phase::Exit:
        Guarded([&] { behaviour->OnStateExit(*this, info, layer); });
        Guarded([&] { behaviour->OnStateExit(*this, info, layer, *controller); });
        break;
    }
  }
}

// ---- pose ----

AnimationPose Animator::LayerPose(const AnimatorControllerLayer& layer, const AnimatorLayerPlayback& playback) const {
  const auto addState = [&](AnimationPose& pose, int state, float normalizedTime) {
    // A state without a clip adds no values. When fading to or from one, the other state's values
    // are therefore applied in full instead of fading out.
    if (const AnimationClip* clip = layer.States()[static_cast<std::size_t>(state)]->Motion()) {
      pose.AddClip(*clip, clip->TimeAt(normalizedTime));
    }
  };
  AnimationPose pose;
  if (playback.Current < 0) return pose;
  addState(pose, playback.Current, playback.CurrentTime);
  if (playback.InTransition()) {
    AnimationPose next;
    addState(next, playback.Next, playback.NextTime);
    // A property at 0 in the current state and 8 in the next one reads 2 after 0.1 of 0.4 seconds.
    pose.BlendTowards(next, std::clamp(playback.TransitionElapsed / playback.TransitionDuration, 0.0f, 1.0f));
  }
  return pose;
}

void Animator::ApplyPose() {
  const AnimatorController* controller = _controller.Get();
  if (controller == nullptr) return;
  AnimationPose pose;
  // Later layers are blended over the result of the earlier ones: if layer 0 gives 10 and layer 1
  // gives 20 at weight 0.5, the object gets 15.
  for (int layer = 0; layer < controller->LayerCount(); ++layer) {
    const AnimatorControllerLayer& layerData = controller->Layer(layer);
    // The first layer is the base and counts in full whatever its own weight says.
    const float weight = layer == 0 ? 1.0f : layerData.Weight();
    if (weight <= 0) continue;
    pose.BlendTowards(LayerPose(layerData, PlaybackOf(*controller, layer)), weight);
  }
  pose.Apply(GetSceneObject());
}

// ---- binding ----

void Animator::Sync() {
  // Only adds what is missing and keeps running positions and existing behaviour copies, so it can
  // run in every step and picks up layers or states added to the controller later.
  const AnimatorController* controller = _controller.Get();
  if (controller == nullptr) return;
  const auto layerCount = static_cast<std::size_t>(controller->LayerCount());
  AnimatorLayerPlayback unstarted;
  // Marks new entries as having no position, which the loop below replaces with the layer's
  // default state.
  unstarted.Current = -1;
  _layers.resize(std::max(_layers.size(), layerCount), unstarted);
  _behaviours.resize(std::max(_behaviours.size(), layerCount));
  for (std::size_t layer = 0; layer < layerCount; ++layer) {
    const AnimatorControllerLayer& layerData = controller->Layer(static_cast<int>(layer));
    if (_layers[layer].Current < 0) _layers[layer].Current = layerData.DefaultStateIndex();
    auto& states = _behaviours[layer];
    states.resize(std::max(states.size(), layerData.States().size()));
    for (std::size_t state = 0; state < layerData.States().size(); ++state) {
      const auto& authored = layerData.States()[state]->Behaviours();
      // Behaviours are cloned per animator, so animators sharing a controller do not share
      // behaviour objects.
      BehaviourList& copies = states[state];
      while (copies.size() < authored.size()) copies.push_back(authored[copies.size()]->Clone());
    }
  }
}

// Drops all positions along with any queued exits, so the states being left get no exit callback.
// Raising the version also stops a layer step in progress.
void Animator::ResetPlayback() {
  _layers.clear();
  ++_playVersion;
  Sync();
}

// Unlike SetController, this keeps the behaviour copies, so whatever they have stored carries
// over.
void Animator::Rebind() {
  _parameters.Clear();
  ResetPlayback();
}

void Animator::onEnable() {
  // The reset waits for the next enable instead of happening in onDisable, so a disabled animator
  // can still be asked for its last state.
  if (_resetOnEnable) {
    _resetOnEnable = false;
    Rebind();
  }
  AnimationSystem::ForCurrentRuntime().Add(*this);
}

void Animator::onDisable() {
  if (!_keepStateOnDisable) _resetOnEnable = true;
  // Uses Existing() because an animator being disabled has no need to bring a system into being
  // just to leave it.
  if (AnimationSystem* system = AnimationSystem::Existing()) system->Remove(*this);
}

}  // namespace Engine
