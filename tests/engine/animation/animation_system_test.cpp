/*
 * Checks where animators are advanced within a frame, which of them are advanced, and how long the
 * system that does it lives. Most tests build animators from the shared menu controller and step
 * whole frames, then read the play position. Its clips last 1 second, so normalized time equals
 * the seconds played. The last test creates its own runtimes to see the system come and go with
 * each of them.
 */
#include "engine/animation/animation_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "animator_fixture.h"
#include "engine/animation/animated_property.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"

using namespace Engine;
using AnimationTests::AnimatorFixture;

namespace {

/// Notes the animator's play position as the frame's hooks see it.
class FrameObserver : public Component {
 public:
  // Must be set before the first frame, because both hooks read through it.
  Ref<Animator> Watched;
  std::vector<float> SeenInFrame;
  std::vector<float> SeenInLateFrame;

 protected:
  void onFrame() override { SeenInFrame.push_back(Time()); }
  void onLateFrame() override { SeenInLateFrame.push_back(Time()); }

 private:
  float Time() const { return Watched->GetCurrentAnimatorStateInfo(0).NormalizedTime; }
};

class AnimationSystemTest : public AnimatorFixture {};

TEST_F(AnimationSystemTest, AnimatorsAdvanceAfterOnFrameAndBeforeOnLateFrame) {
  Animator& animator = AnimatorWith(MenuController());
  auto& observer = animator.GetSceneObject().AddComponent<FrameObserver>();
  observer.Watched = &animator;
  Frames(2, 0.25f);
  // Each pair of readings differs by one step of 0.25: onFrame still sees the position before the
  // advance, onLateFrame the one after it.
  EXPECT_THAT(observer.SeenInFrame, ::testing::ElementsAre(0.0f, 0.25f));
  EXPECT_THAT(observer.SeenInLateFrame, ::testing::ElementsAre(0.25f, 0.5f));
}

TEST_F(AnimationSystemTest, InactiveObjectsAreNotAdvanced) {
  Animator& animator = AnimatorWith(MenuController());
  animator.GetSceneObject().SetActive(false);
  Frames(2, 0.25f);
  // Frames that pass while the object is inactive are not made up later; the next active frame
  // adds just its own 0.25.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0);
  animator.GetSceneObject().SetActive(true);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
}

TEST_F(AnimationSystemTest, OneFailingAnimatorDoesNotStopTheOthers) {
  AnimatedProperty::Register("Test.Explodes", [](SceneObject&, float) { throw std::runtime_error("no such gauge"); });
  AnimatorController& broken = MenuController();
  auto& clip = AssetStore::Create<AnimationClip>("Broken");
  clip.AddCurve("", "Test.Explodes", AnimationCurve::Line(0, 0, 1, 1));
  // Only this controller gets the throwing clip. The healthy animator below has a controller from
  // a separate MenuController call.
  broken.Layer(0).FindState("Closed")->SetMotion(&clip);
  AnimatorWith(broken, "Broken");
  Animator& healthy = AnimatorWith(MenuController(), "Healthy");

  Frames(1, 0.25f);
  // The exception is caught and logged with its own text, and the frame goes on to the other
  // animator.
  EXPECT_THAT(Log.Errors(), ::testing::ElementsAre("no such gauge"));
  EXPECT_FLOAT_EQ(healthy.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
}

TEST_F(AnimationSystemTest, DestroyedAnimatorsLeaveTheSystem) {
  Animator& animator = AnimatorWith(MenuController());
  Object::Destroy(&animator.GetSceneObject());
  Frames(1, 0.25f);
  // The system stays in place after its only animator is gone.
  EXPECT_NE(AnimationSystem::Existing(), nullptr);
  EXPECT_TRUE(Log.Lines().empty());
}

TEST(AnimationSystemRuntimeTest, EveryRuntimeGetsAFreshSystem) {
  // Declared outside the loop so that it also captures what a runtime logs while it is torn down.
  TestSupport::LogCapture log;
  for (int run = 0; run < 3; ++run) {
    auto runtime = std::make_unique<Runtime>();
    // A new runtime starts without a system, and none is left over from the previous run.
    EXPECT_EQ(AnimationSystem::Existing(), nullptr) << "run " << run;
    SceneManager::Register("Run", [](Scene&) {});
    SceneManager::Load("Run");
    Animator& animator = SceneObject::Create("Animated").AddComponent<Animator>();
    animator.SetController(&AnimatorFixture::MenuController());
    runtime->Tick(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f) << "run " << run;
  }
  EXPECT_EQ(AnimationSystem::Existing(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
