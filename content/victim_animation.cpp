/*
 * Builds the victims' idle animations in code and joins them in one animator controller. Each idle
 * starts from a full standing pose, replaces the curves of the limbs it moves and becomes a
 * looping clip in the asset store. The controller gives every clip a state, entered when the
 * variant parameter equals that state's number. Clips are made only while the controller is first
 * built; later calls find the finished controller by name.
 */
#include "content/victim_animation.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "content/victim_ragdoll.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_condition.h"
#include "engine/animation/animator_controller_layer.h"
#include "engine/animation/animator_state.h"
#include "engine/animation/animator_state_transition.h"
#include "engine/assets/asset_store.h"
#include "gameplay/victim.h"

namespace Content {
namespace {

constexpr const char* ControllerName = "Victim Idle";
constexpr float PelvisHeight = 0.9f;
constexpr float BlendSeconds = 0.25f;

/// A looping swing between `low` and `high`, `cycles` times over `length` seconds, eased like a
/// pendulum; `phase` in turns shifts it.
Engine::AnimationCurve Swing(float length, float low, float high, int cycles, float phase = 0) {
  constexpr int KeysPerCycle = 8;
  const int keys = cycles * KeysPerCycle;
  Engine::AnimationCurve curve;
  // The loop includes the last key, at exactly `length`. With whole cycles it repeats the first
  // key's value, so the clip loops without a jump; one cycle makes 9 keys, two make 17.
  for (int key = 0; key <= keys; ++key) {
    const float turns = static_cast<float>(key) / KeysPerCycle + phase;
    // Runs 0, 0.5, 1, 0.5, 0 over one cycle at phase 0, so the curve starts at `low`. `low` may be
    // the larger number, as in -128 to -192, and a phase of 0.25 starts midway and rising.
    const float blend = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * turns);
    curve.AddKey(length * static_cast<float>(key) / static_cast<float>(keys), low + (high - low) * blend);
  }
  return curve;
}

Engine::AnimationCurve Hold(float value) { return Engine::AnimationCurve({{0, value}}); }

/// Every channel an idle animates, so that any idle fully sets the pose: the standing pose
/// until an idle says otherwise.
class IdlePose {
 public:
  // Fills 22 channels: three angles for each of seven limbs, and the pelvis height. A channel
  // missing from one idle could keep the value left by the idle before it.
  IdlePose() {
    for (const char* limb : {VictimLimbs::Pelvis, VictimLimbs::Torso, VictimLimbs::Head, VictimLimbs::LeftArm,
                             VictimLimbs::RightArm, VictimLimbs::LeftLeg, VictimLimbs::RightLeg}) {
      for (const char* axis : {"x", "y", "z"}) Set(limb, std::string("LocalEulerAngles.") + axis, Hold(0));
    }
    Set(VictimLimbs::Pelvis, "LocalPosition.y", Hold(PelvisHeight));
  }

  IdlePose& Set(const char* limb, const std::string& property, Engine::AnimationCurve curve) {
    // A limb and property pair has one curve, so a later call replaces the standing pose's curve
    // and a clip never gets two for one channel.
    _curves[{limb, property}] = std::move(curve);
    return *this;
  }
  IdlePose& Turn(const char* limb, const char* axis, Engine::AnimationCurve curve) {
    return Set(limb, std::string("LocalEulerAngles.") + axis, std::move(curve));
  }

  Engine::AnimationClip& MakeClip(const std::string& name, float length) const {
    // The clip lives in the asset store, so the returned reference stays good after the temporary
    // pose that built it is gone.
    auto& clip = Engine::AssetStore::Create<Engine::AnimationClip>(name, length, true);
    for (const auto& [channel, curve] : _curves) clip.AddCurve(channel.first, channel.second, curve);
    return clip;
  }

 private:
  std::map<std::pair<std::string, std::string>, Engine::AnimationCurve> _curves;
};

// Arms hang along -y from the shoulder: z turns them out to the side (left arm negative, right
// positive), 180 holds them straight up; a positive x swings the hand forward, towards the street.

Engine::AnimationClip& WaveBothArms() {
  constexpr float Length = 1.1f;
  // The arms mirror each other by sign. Each swings from 128 to 192 degrees, 12 past straight up,
  // which makes the hands cross overhead; the torso sways a quarter turn out of step with them.
  return IdlePose()
      .Turn(VictimLimbs::LeftArm, "z", Swing(Length, -128, -192, 1))
      .Turn(VictimLimbs::RightArm, "z", Swing(Length, 128, 192, 1))
      .Turn(VictimLimbs::LeftArm, "x", Hold(12))
      .Turn(VictimLimbs::RightArm, "x", Hold(12))
      .Turn(VictimLimbs::Torso, "z", Swing(Length, -4, 4, 1, 0.25f))
      .Turn(VictimLimbs::Head, "x", Hold(-12))
      .MakeClip("Victim Wave Both Arms", Length);
}

Engine::AnimationClip& JumpAndWave() {
  constexpr float Length = 0.8f;
  return IdlePose()
      .Set(VictimLimbs::Pelvis, "LocalPosition.y",
           Engine::AnimationCurve({{0, PelvisHeight},
                                   {0.12f, PelvisHeight - 0.05f},
                                   {0.32f, PelvisHeight + 0.2f},
                                   {0.52f, PelvisHeight},
                                   {Length, PelvisHeight}}))
      .Turn(VictimLimbs::LeftLeg, "x", Swing(Length, 0, -14, 1))
      .Turn(VictimLimbs::RightLeg, "x", Swing(Length, 0, -14, 1))
      .Turn(VictimLimbs::RightArm, "z", Swing(Length, 145, 190, 2))
      .Turn(VictimLimbs::RightArm, "x", Hold(10))
      .Turn(VictimLimbs::LeftArm, "z", Swing(Length, -12, -40, 1))
      .Turn(VictimLimbs::LeftArm, "x", Swing(Length, 10, 30, 1))
      .Turn(VictimLimbs::Head, "x", Hold(-10))
      .MakeClip("Victim Jump And Wave", Length);
}

Engine::AnimationClip& LeanAndBeckon() {
  constexpr float Length = 1.2f;
  return IdlePose()
      .Turn(VictimLimbs::Torso, "x", Swing(Length, -20, -26, 1))
      .Turn(VictimLimbs::Head, "x", Hold(18))
      .Turn(VictimLimbs::LeftArm, "x", Hold(62))
      .Turn(VictimLimbs::LeftArm, "z", Hold(-8))
      .Turn(VictimLimbs::RightArm, "x", Swing(Length, 115, 170, 2))
      .Turn(VictimLimbs::RightArm, "z", Hold(12))
      .MakeClip("Victim Lean And Beckon", Length);
}

void AddIdleState(Engine::AnimatorControllerLayer& layer, const char* name, Engine::AnimationClip& clip, int variant) {
  Engine::AnimatorState& state = layer.AddState(name, &clip);
  // Can fire from whichever idle is playing, so variants change directly into one another. A value
  // with no matching state fires nothing and the current idle goes on.
  Engine::AnimatorStateTransition& toState = layer.AddAnyStateTransition(state);
  toState.AddCondition(Engine::AnimatorConditionMode::Equals,
                       std::string(TheGame::VictimBody::AnimationVariantParameter), static_cast<float>(variant));
  toState.SetDuration(BlendSeconds);
}

}  // namespace

Engine::AnimatorController& VictimIdleController() {
  if (auto* existing = Engine::AssetStore::Find<Engine::AnimatorController>(ControllerName)) return *existing;
  auto& controller = Engine::AssetStore::Create<Engine::AnimatorController>(ControllerName);
  // The parameter is added before the states, whose conditions refer to it by name.
  controller.AddInt(std::string(TheGame::VictimBody::AnimationVariantParameter));
  Engine::AnimatorControllerLayer& layer = controller.AddLayer("Base");
  // A new idle needs a constant, a state here and a higher `VictimIdles::Count`.
  AddIdleState(layer, "Wave Both Arms", WaveBothArms(), VictimIdles::WaveBothArms);
  AddIdleState(layer, "Jump And Wave", JumpAndWave(), VictimIdles::JumpAndWave);
  AddIdleState(layer, "Lean And Beckon", LeanAndBeckon(), VictimIdles::LeanAndBeckon);
  return controller;
}

}  // namespace Content
