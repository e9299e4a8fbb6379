/*
 * Checks a playing animator from the outside: setting parameters, stepping time, and reading back
 * the state infos and the pose on the object. Most tests drive Update directly, which gives exact
 * steps; those about time scale, enabling and templates run whole frames instead. An update can
 * start a transition, a blend then mixes the poses of two states, and Play replaces whatever is
 * running. Steps are mostly multiples of 0.25 on clips of 1 second, so the expected positions can
 * be worked out by hand.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "animator_fixture.h"
#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

using namespace Engine;
using AnimationTests::AnimatorFixture;

namespace {

class AnimatorTest : public AnimatorFixture {
 public:
  // The value that the fixture's clips animate, read from the object after the pose has been
  // written.
  static float X(const Animator& animator) { return animator.GetTransform().LocalPosition().x; }
};

// ---- parameters and transitions ----

TEST_F(AnimatorTest, TriggerStartsTheTransitionAndIsConsumed) {
  Animator& animator = AnimatorWith(MenuController(0.5f));
  animator.Update(0.25f);
  EXPECT_EQ(CurrentName(animator), "Closed");

  animator.SetTrigger("Open");
  EXPECT_TRUE(animator.GetBool("Open"));
  // The update that takes the transition also consumes the trigger, but the current state stays
  // "Closed" until the blend is over.
  animator.Update(0.25f);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_FALSE(animator.GetBool("Open"));
  EXPECT_EQ(CurrentName(animator), "Closed");
  EXPECT_EQ(NextName(animator), "Opened");

  // The update that took the trigger left the blend at 0, so its 0.5 seconds need two more updates
  // of 0.25.
  animator.Update(0.25f);
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Update(0.25f);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_EQ(CurrentName(animator), "Opened");
  // With no blend running there is no next state, which reads as hash 0.
  EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).FullPathHash, 0);
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsIt) {
  Animator& animator = AnimatorWith(MenuController());
  animator.SetTrigger("Open");
  animator.ResetTrigger("Open");
  animator.Update(0.25f);
  EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, IntConditionsPickTheTransition) {
  auto& controller = AssetStore::Create<AnimatorController>("Idle");
  controller.AddInt("AnimationVariant");
  auto& layer = controller.AddLayer("Base");
  auto& waiting = layer.AddState("Waiting");
  auto& one = layer.AddState("One");
  auto& many = layer.AddState("Many");
  auto& other = layer.AddState("Other");
  // The three conditions do not overlap, so at most one transition can be taken. The comparisons
  // are strict, and 0 meets none of them.
  waiting.AddTransition(one).AddCondition(AnimatorConditionMode::Equals, "AnimationVariant", 1);
  waiting.AddTransition(many).AddCondition(AnimatorConditionMode::Greater, "AnimationVariant", 1);
  waiting.AddTransition(other).AddCondition(AnimatorConditionMode::Less, "AnimationVariant", 0);
  for (auto* transition :
       {waiting.Transitions()[0].get(), waiting.Transitions()[1].get(), waiting.Transitions()[2].get()}) {
    // Without a blend, the single update below is enough to arrive in the target state.
    transition->SetDuration(0);
  }

  const struct {
    int Variant;
    const char* Expected;
  } cases[] = {{0, "Waiting"}, {1, "One"}, {2, "Many"}, {7, "Many"}, {-3, "Other"}};
  for (const auto& c : cases) {
    // A new animator for each case starts in "Waiting"; none of the other states has a way back.
    Animator& animator = AnimatorWith(controller);
    animator.SetInteger("AnimationVariant", c.Variant);
    EXPECT_EQ(animator.GetInteger("AnimationVariant"), c.Variant);
    animator.Update(0.1f);
    EXPECT_EQ(CurrentName(animator), c.Expected) << "variant " << c.Variant;
  }
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheSourceToPlayThrough) {
  auto& controller = AssetStore::Create<AnimatorController>("Intro");
  auto& layer = controller.AddLayer("Base");
  auto& intro = layer.AddState("Intro", &LineClip("IntroClip", 2, 0, 1));
  auto& rest = layer.AddState("Rest");
  auto& next = intro.AddTransition(rest);
  next.SetHasExitTime(true);
  // Exit time is a normalized time, so 1 means the end of the 2 second clip. Three steps of 0.5
  // reach 0.75 of it and the fourth reaches the end.
  next.SetExitTime(1);
  next.SetDuration(0);

  Animator& animator = AnimatorWith(controller);
  for (int i = 0; i < 3; ++i) animator.Update(0.5f);
  EXPECT_EQ(CurrentName(animator), "Intro");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.75f);
  animator.Update(0.5f);
  EXPECT_EQ(CurrentName(animator), "Rest");
}

struct LoopExitCase {
  const char* Name;
  float FirstStep;   // before the condition is set
  float SecondStep;  // after it is set
  bool Expected;
};

class LoopingExitTime : public AnimatorTest, public ::testing::WithParamInterface<LoopExitCase> {};

// The clip lasts 1 second and the exit point is at 0.5 in each loop. The first step runs without
// the condition, so passing the point during it cannot trigger the exit; the second step decides.
TEST_P(LoopingExitTime, WaitsForThePointInTheLoop) {
  auto& controller = AssetStore::Create<AnimatorController>("Walker");
  controller.AddBool("Stop");
  auto& layer = controller.AddLayer("Base");
  auto& walk = layer.AddState("Walk", &LineClip("WalkClip", 1, 0, 1, true));
  auto& stand = layer.AddState("Stand");
  auto& stop = walk.AddTransition(stand);
  stop.AddCondition(AnimatorConditionMode::If, "Stop");
  stop.SetHasExitTime(true);
  stop.SetExitTime(0.5f);
  stop.SetDuration(0);

  Animator& animator = AnimatorWith(controller);
  animator.Update(GetParam().FirstStep);
  animator.SetBool("Stop", true);
  animator.Update(GetParam().SecondStep);
  EXPECT_EQ(CurrentName(animator) == "Stand", GetParam().Expected);
}

// The sums of the two steps explain the results. 0.25 is short of the point and 0.5 just reaches
// it. 0.875 is past it within the same loop, which still counts. 1.25 is a quarter into the second
// loop, where the point passed in the first no longer counts. The last case ends at 1.125, before
// the point of the second loop, but its step crossed 0.5 on the way.
INSTANTIATE_TEST_SUITE_P(Cases, LoopingExitTime,
                         ::testing::Values(LoopExitCase{"BeforeThePoint", 0.125f, 0.125f, false},
                                           LoopExitCase{"ReachesThePoint", 0.125f, 0.375f, true},
                                           LoopExitCase{"LaterInTheLoop", 0.75f, 0.125f, true},
                                           LoopExitCase{"NextLoopBeforeThePoint", 1.125f, 0.125f, false},
                                           LoopExitCase{"StepsOverThePoint", 0.25f, 0.875f, true}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNeverReentersItsTarget) {
  // A blend of 0 for the menu's own transitions leaves the one to "Dead" as the only blend in this
  // test.
  AnimatorController& controller = MenuController(0);
  controller.AddTrigger("Die");
  auto& layer = controller.Layer(0);
  auto& dead = layer.AddState("Dead");
  auto& die = layer.AddAnyStateTransition(dead);
  die.AddCondition(AnimatorConditionMode::If, "Die");
  die.SetDuration(0.5f);

  for (const char* from : {"Closed", "Opened"}) {
    Animator& animator = AnimatorWith(controller);
    // Starts the animator in the state under test directly, without needing a trigger.
    animator.Play(from);
    animator.SetTrigger("Die");
    animator.Update(0.25f);
    EXPECT_TRUE(animator.IsInTransition(0)) << from;
    EXPECT_TRUE(animator.GetAnimatorTransitionInfo(0).AnyState);
    animator.Update(0.5f);
    EXPECT_EQ(CurrentName(animator), "Dead") << from;

    // The animator is already in "Dead", so the transition is not taken and nothing consumes the
    // trigger.
    animator.SetTrigger("Die");
    animator.Update(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetBool("Die")) << "an untaken trigger stays set";
  }
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndReadZero) {
  Animator& animator = AnimatorWith(MenuController());
  animator.SetInteger("Nope", 3);
  // "Variant" is an int, so the float is dropped with a warning instead of being converted, and
  // the value stays 0.
  animator.SetFloat("Variant", 2.5f);
  EXPECT_EQ(animator.GetInteger("Variant"), 0);
  EXPECT_THAT(Log.Warnings(), ::testing::ElementsAre("Animator on 'Animated': parameter 'Nope' does not exist.",
                                                     "Animator on 'Animated': parameter 'Variant' is of type int."));
}

TEST_F(AnimatorTest, WithoutAControllerCallsWarnOnceAndQueriesAnswerEmpty) {
  SceneObject& object = TestScene().CreateObject("Bare");
  auto& animator = object.AddComponent<Animator>();
  animator.SetInteger("AnimationVariant", 2);
  animator.Play("Opened");
  animator.Update(0.1f);
  EXPECT_EQ(animator.GetInteger("AnimationVariant"), 0);
  EXPECT_EQ(animator.LayerCount(), 0);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).FullPathHash, 0);
  EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName(""));
  EXPECT_FALSE(animator.IsInTransition(0));
  // Several calls above need a controller, yet the warning appears once.
  EXPECT_THAT(Log.Warnings(), ::testing::ElementsAre("Animator on 'Bare' has no controller."));
}

// ---- blends ----

TEST_F(AnimatorTest, StateInfosAndPoseDuringABlend) {
  AnimatorController& controller = MenuController(0.5f);
  // This changes what normalized time is measured against, not the keys, which stay at 0 and 1
  // second. After 0.25 seconds "Opened" is therefore at 0.125, while its curve already reads 2.5.
  controller.Layer(0).FindState("Opened")->Motion()->SetLength(2);
  Animator& animator = AnimatorWith(controller);
  animator.Update(0.25f);
  animator.SetTrigger("Open");
  animator.Update(0.25f);  // the blend starts
  animator.Update(0.25f);  // halfway

  const AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
  const AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
  EXPECT_TRUE(current.IsName("Closed"));
  EXPECT_TRUE(next.IsName("Opened"));
  EXPECT_TRUE(next.IsName("Base.Opened"));
  EXPECT_FALSE(next.IsName("Closed"));
  EXPECT_FLOAT_EQ(next.NormalizedTime, 0.125f);
  EXPECT_FLOAT_EQ(next.Length, 2);
  EXPECT_FLOAT_EQ(next.Speed, 1);
  EXPECT_FLOAT_EQ(next.SpeedMultiplier, 1);
  const AnimatorTransitionInfo transition = animator.GetAnimatorTransitionInfo(0);
  EXPECT_FLOAT_EQ(transition.NormalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(transition.Duration, 0.5f);
  EXPECT_FALSE(transition.AnyState);
  // Closed holds x at 0; Opened's curve climbs 10 per second, so 0.25 s into it x is 2.5; halfway:
  EXPECT_FLOAT_EQ(X(animator), 1.25f);
}

TEST_F(AnimatorTest, NormalizedDurationIsAFractionOfTheSourceLength) {
  AnimatorController& controller = MenuController();
  auto& transition = *controller.Layer(0).FindState("Closed")->Transitions()[0];
  // The duration now counts in lengths of the source state: 0.5 of the 4 seconds set below makes 2
  // seconds.
  transition.SetHasFixedDuration(false);
  transition.SetDuration(0.5f);
  controller.Layer(0).FindState("Closed")->Motion()->SetLength(4);
  Animator& animator = AnimatorWith(controller);
  animator.SetTrigger("Open");
  // A step of 0 seconds still evaluates the transitions and starts the blend.
  animator.Update(0);
  EXPECT_FLOAT_EQ(animator.GetAnimatorTransitionInfo(0).Duration, 2);
}

TEST_F(AnimatorTest, SpeedAndSpeedParameterScaleTheState) {
  AnimatorController& controller = MenuController();
  controller.AddFloat("Pace", 1);
  AnimatorState& closed = *controller.Layer(0).FindState("Closed");
  closed.SetSpeed(2);
  closed.SetSpeedParameter("Pace");
  Animator& animator = AnimatorWith(controller);
  animator.SetFloat("Pace", 1.5f);
  // The step is scaled by both factors: 0.25 times 2 times 1.5 gives 0.75. The info reports the
  // two separately.
  animator.Update(0.25f);
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.NormalizedTime, 0.75f);
  EXPECT_FLOAT_EQ(info.SpeedMultiplier, 1.5f);
  EXPECT_FLOAT_EQ(info.Speed, 2);
}

TEST_F(AnimatorTest, UpperLayerOverridesByItsWeight) {
  AnimatorController& controller = MenuController();
  auto& upper = controller.AddLayer("Upper", 0.25f);
  upper.AddState("Raised", &LineClip("RaisedClip", 1, 8, 8));
  Animator& animator = AnimatorWith(controller);
  animator.Update(0.5f);
  EXPECT_FLOAT_EQ(X(animator), 2);  // 0 from the base, 8 from the upper layer at a quarter
  // The weight belongs to the controller's layer, and the running animator follows it on its next
  // update.
  upper.SetWeight(0);
  animator.Update(0.5f);
  EXPECT_FLOAT_EQ(X(animator), 0);
}

// ---- Play ----

TEST_F(AnimatorTest, PlayJumpsAtOnceToANormalizedTime) {
  Animator& animator = AnimatorWith(MenuController());
  // With -1 no layer is singled out, and the state is found in the only one.
  animator.Play("Opened", -1, 1);
  EXPECT_EQ(CurrentName(animator), "Opened");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 1);
  EXPECT_FLOAT_EQ(X(animator), 10) << "the end pose shows before any update";

  animator.Play("Opened", 0, 0.5f);
  EXPECT_FLOAT_EQ(X(animator), 5);
  animator.Update(0.25f);
  // No time is given and the state is already playing, so it goes on from 0.5 plus the 0.25 just
  // played.
  animator.Play(Animator::StringToHash("Base.Opened"));  // keeps the time of the playing state
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.75f);
  animator.Play("Closed");  // another state starts at 0
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0);
}

TEST_F(AnimatorTest, PlayEndsABlend) {
  Animator& animator = AnimatorWith(MenuController(1));
  animator.SetTrigger("Open");
  animator.Update(0.25f);
  ASSERT_TRUE(animator.IsInTransition(0));
  // "Closed" was still the current state, so playing it has to drop the blend towards "Opened" as
  // well.
  animator.Play("Closed", -1, 1);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_EQ(CurrentName(animator), "Closed");
}

TEST_F(AnimatorTest, PlayRefusesWhatDoesNotExist) {
  Animator& animator = AnimatorWith(MenuController());
  // An unknown state is only a warning and leaves the playing state alone. A layer index out of
  // range or a time that is not a number throws instead.
  animator.Play("Ajar");
  EXPECT_EQ(CurrentName(animator), "Closed");
  EXPECT_THAT(Log.Warnings(), ::testing::ElementsAre("Animator on 'Animated': no state 'Ajar' to play."));
  EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Ajar")));
  EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Opened")));
  EXPECT_THROW(animator.Play("Opened", 1), ArgumentOutOfRangeError);
  EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(3), ArgumentOutOfRangeError);
  EXPECT_THROW(animator.Play("Opened", 0, std::numeric_limits<float>::quiet_NaN()), ArgumentOutOfRangeError);
}

// ---- time, enabling and copies ----

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
  AnimatorController& controller = MenuController();
  Animator& scaled = AnimatorWith(controller, "Scaled");
  Animator& unscaled = AnimatorWith(controller, "Unscaled");
  unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // With a scale of 0 a frame has no scaled length, while unscaled time still gains 0.25 a frame,
  // 0.75 in three.
  Time::SetScale(0);
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0);
  EXPECT_FLOAT_EQ(unscaled.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.75f);
  Time::SetScale(2);
  Frames(1, 0.25f);
  // The scaled animator starts from 0 here, and one frame of 0.25 at double speed brings it to
  // 0.5.
  EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorNeitherAdvancesNorWrites) {
  Animator& animator = AnimatorWith(MenuController());
  // Without this, disabling would reset the animator to "Closed", and x could not show that
  // "Opened" resumes.
  animator.SetKeepStateOnDisable(true);
  animator.Play("Opened", -1, 0);
  animator.SetEnabled(false);
  Frames(2, 0.25f);
  // An explicit update is ignored as well, not only those made by the frames.
  animator.Update(0.25f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0);
  EXPECT_FLOAT_EQ(X(animator), 0);
  animator.SetEnabled(true);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(X(animator), 2.5f);
}

struct DisableCase {
  const char* Name;
  // Whether the state and the parameters are to survive being disabled.
  bool Keep;
  // Chooses between deactivating the whole object and disabling just the component.
  bool DeactivateObject;
  const char* ExpectedState;
  int ExpectedVariant;
};

class DisablingAnimator : public AnimatorTest, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(DisablingAnimator, KeepsOrResetsItsState) {
  // With no blend, the one frame below is enough to finish the change to "Opened".
  Animator& animator = AnimatorWith(MenuController(0));
  animator.SetKeepStateOnDisable(GetParam().Keep);
  animator.SetInteger("Variant", 4);
  animator.SetTrigger("Open");
  Frames(1, 0.25f);
  ASSERT_EQ(CurrentName(animator), "Opened");

  // No frame runs between switching off and on, so a reset must come from the switching itself and
  // not from a later update.
  if (GetParam().DeactivateObject) {
    animator.GetSceneObject().SetActive(false);
    animator.GetSceneObject().SetActive(true);
  } else {
    animator.SetEnabled(false);
    animator.SetEnabled(true);
  }
  EXPECT_EQ(CurrentName(animator), GetParam().ExpectedState);
  EXPECT_EQ(animator.GetInteger("Variant"), GetParam().ExpectedVariant);
}

// Both ways of disabling must give the same result; only Keep decides between state "Opened" with
// 4 and the defaults.
INSTANTIATE_TEST_SUITE_P(Cases, DisablingAnimator,
                         ::testing::Values(DisableCase{"KeepWhenComponentDisabled", true, false, "Opened", 4},
                                           DisableCase{"KeepWhenObjectDeactivated", true, true, "Opened", 4},
                                           DisableCase{"ResetWhenComponentDisabled", false, false, "Closed", 0},
                                           DisableCase{"ResetWhenObjectDeactivated", false, true, "Closed", 0}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(AnimatorTest, RebindReturnsToDefaults) {
  Animator& animator = AnimatorWith(MenuController(0));
  animator.SetInteger("Variant", 2);
  animator.Play("Opened");
  // State and parameters return to their defaults at once, without an update.
  animator.Rebind();
  EXPECT_EQ(CurrentName(animator), "Closed");
  EXPECT_EQ(animator.GetInteger("Variant"), 0);
}

TEST_F(AnimatorTest, InstantiatedCopyKeepsControllerSettingsAndParameters) {
  AnimatorController& controller = MenuController();
  SceneObject& source = AssetStore::CreateTemplate("Victim");
  auto& animator = source.AddComponent<Animator>();
  animator.SetController(&controller);
  animator.SetInteger("Variant", 3);
  animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  animator.SetKeepStateOnDisable(true);

  SceneObject& copyObject = Instantiate(source);
  auto& copy = *copyObject.GetComponent<Animator>();
  // The controller is shared between the copy and its source, but parameter values are not:
  // setting the copy's "Variant" to 1 below leaves the source at 3.
  EXPECT_EQ(copy.Controller(), &controller);
  EXPECT_EQ(copy.GetInteger("Variant"), 3);
  EXPECT_EQ(copy.UpdateMode(), AnimatorUpdateMode::UnscaledTime);
  EXPECT_TRUE(copy.KeepStateOnDisable());
  copy.SetInteger("Variant", 1);
  EXPECT_EQ(animator.GetInteger("Variant"), 3);

  // The copy can only advance at this scale if it took over the unscaled mode.
  Time::SetScale(0);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(copy.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0) << "templates never play";
}

TEST_F(AnimatorTest, UpdateRefusesNegativeOrNonFiniteSeconds) {
  Animator& animator = AnimatorWith(MenuController());
  // Seconds must be finite and not below 0; a step of exactly 0 is allowed, as the test of
  // normalized durations uses it.
  EXPECT_THROW(animator.Update(-0.1f), ArgumentOutOfRangeError);
  EXPECT_THROW(animator.Update(std::numeric_limits<float>::infinity()), ArgumentOutOfRangeError);
}

}  // namespace
