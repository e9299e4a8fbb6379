/*
 * Checks the order in which a scene-linked behaviour is told of a state's phases, and how
 * Initialise ties behaviours to a component. PhaseRecorder writes its calls into the fixture's
 * Calls through the global Journal; Run advances frames and hands back what they raised, and
 * BothForms widens a short list of phases into the calls expected. The tests add behaviours to the
 * controller before they give it to an animator, then set triggers or call Play between runs, so
 * that a change shows in the next Run.
 */
#include "framework/scene_linked_smb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/sealed_smb.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class Panel : public Component {};
class OtherPanel : public Component {};

// SealedSMB cannot be created by itself, while the linked form leaves nothing pure, so a derived
// class overrides just the phases it needs.
static_assert(std::is_abstract_v<Orvane::SealedSMB>);
static_assert(!std::is_abstract_v<Orvane::SceneLinkedSMB<Panel>>);

// Behaviours are created through the controller and animator and have no reference to the test, so
// they find the journal here. One list for all recorders keeps the order between states visible.
// Null outside a test, and Note then writes nothing.
std::vector<std::string>* Journal = nullptr;

std::string StateName(const AnimatorStateInfo& info) {
  for (const char* name : {"Closed", "Opened"}) {
    if (info.IsName(name)) return name;
  }
  return "?";
}

/// Notes every phase as "<form>:<phase>:<state>"; the four-argument form also checks that it
/// gets the animator's controller.
class PhaseRecorder : public Orvane::SceneLinkedSMB<Panel> {
 public:
  // Opens the base's link to the tests; it reads null before Initialise and again once the
  // component is destroyed.
  Panel* Linked() const { return m_LinkedComponent.Get(); }
  int Starts = 0;
  Animator* StartedBy = nullptr;

 protected:
  void OnStart(Animator& animator) override {
    ++Starts;
    StartedBy = &animator;
  }

  // A phase has two overloads and both are called, this one first. Both are overridden so that a
  // form left out or called out of turn changes the journal.
  void OnSLStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note3("enter", info); }
  void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Note3("to", info); }
  void OnSLStatePostEnter(Animator&, const AnimatorStateInfo& info, int) override { Note3("post-enter", info); }
  void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo& info, int) override { Note3("alone", info); }
  void OnSLStatePreExit(Animator&, const AnimatorStateInfo& info, int) override { Note3("pre-exit", info); }
  void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Note3("from", info); }
  void OnSLStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note3("exit", info); }

  void OnSLStateEnter(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("enter", a, info, c);
  }
  void OnSLTransitionToStateUpdate(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("to", a, info, c);
  }
  void OnSLStatePostEnter(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("post-enter", a, info, c);
  }
  void OnSLStateNoTransitionUpdate(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("alone", a, info, c);
  }
  void OnSLStatePreExit(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("pre-exit", a, info, c);
  }
  void OnSLTransitionFromStateUpdate(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("from", a, info, c);
  }
  void OnSLStateExit(Animator& a, const AnimatorStateInfo& info, int, AnimatorController& c) override {
    Note4("exit", a, info, c);
  }

 private:
  static void Note3(const std::string& phase, const AnimatorStateInfo& info) { Note("3:" + phase, info); }
  static void Note4(const std::string& phase, const Animator& animator, const AnimatorStateInfo& info,
                    const AnimatorController& controller) {
    // Compared by address: it must be the very controller the animator holds. A mismatch fails the
    // test, yet the phase is still noted, since EXPECT does not return.
    EXPECT_EQ(&controller, animator.Controller());
    Note("4:" + phase, info);
  }
  static void Note(const std::string& call, const AnimatorStateInfo& info) {
    if (Journal != nullptr) Journal->push_back(call + ":" + StateName(info));
  }
};

/// Served by another component type: `Initialise` for Panel must pass it by.
class OtherLinked : public Orvane::SceneLinkedSMB<OtherPanel> {
 public:
  int Starts = 0;

 protected:
  void OnStart(Animator&) override { ++Starts; }
};

/// Switches an object off from inside the animator's update, once armed.
class Switcher : public StateMachineBehaviour {
 public:
  SceneObject* Target = nullptr;

  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
    if (Target != nullptr) Target->SetActive(false);
    // Disarms itself, so an object switched on again is not switched off by the next update.
    Target = nullptr;
  }
};

class SceneLinkedSMBTest : public TestSupport::RuntimeFixture {
 public:
  // A one-second blend lasts four such steps, and 0.25 has an exact binary form, so adding steps
  // brings no rounding that could shift a phase by a frame.
  static constexpr float Step = 0.25f;

  void SetUp() override {
    RuntimeFixture::SetUp();
    Journal = &Calls;
  }
  void TearDown() override {
    // Calls dies with the fixture, so the pointer is cleared first and phases raised during the
    // rest of the teardown are dropped.
    Journal = nullptr;
    RuntimeFixture::TearDown();
  }

  /// "Closed" (the default) and "Opened", one second each, joined by transitions on the triggers
  /// "Open" and "Close" that blend over `blendSeconds`.
  static AnimatorController& MenuController(float blendSeconds) {
    auto& controller = AssetStore::Create<AnimatorController>("Menu");
    controller.AddTrigger("Open");
    controller.AddTrigger("Close");
    auto& layer = controller.AddLayer("Base");
    auto& closed = layer.AddState("Closed");
    auto& opened = layer.AddState("Opened");
    closed.AddTransition(opened).AddCondition(AnimatorConditionMode::If, "Open").SetDuration(blendSeconds);
    opened.AddTransition(closed).AddCondition(AnimatorConditionMode::If, "Close").SetDuration(blendSeconds);
    return controller;
  }

  static AnimatorController& Recorded(AnimatorController& controller) {
    for (const auto& state : controller.Layer(0).States()) state->AddBehaviour<PhaseRecorder>();
    return controller;
  }

  Animator& AnimatorOn(SceneObject& object, AnimatorController& controller) {
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(&controller);
    return animator;
  }

  /// Frames through the engine's loop, `Step` seconds each; returns the phases they raised.
  std::vector<std::string> Run(int frames) {
    // Clearing first limits the result to these frames; anything noted between two runs is dropped
    // as well.
    Calls.clear();
    Frames(frames, Step);
    return Calls;
  }

  /// Each phase in the two forms, three-argument first.
  static std::vector<std::string> BothForms(const std::vector<std::string>& phases) {
    std::vector<std::string> expanded;
    for (const std::string& phase : phases) {
      // "enter:Closed" becomes "3:enter:Closed" and "4:enter:Closed", so the expectations below
      // need one entry per phase.
      expanded.push_back("3:" + phase);
      expanded.push_back("4:" + phase);
    }
    return expanded;
  }

  std::vector<std::string> Calls;
};

TEST_F(SceneLinkedSMBTest, StatesEnteredAndLeftThroughTransitionsRaiseEveryPhaseInOrder) {
  Animator& animator = AnimatorOn(TestScene().CreateObject("Menu"), Recorded(MenuController(1.0f)));

  EXPECT_THAT(Run(2), ElementsAreArray(BothForms({"enter:Closed", "post-enter:Closed",  // default state, no blend
                                                  "alone:Closed"})));
  animator.SetTrigger("Open");
  // The first frame starts the one-second blend, three more at 0.25 s lie within it, and the fifth
  // ends it. The new state is entered before the old one gets its pre-exit, and its post-enter
  // waits until the old one has been exited.
  EXPECT_THAT(Run(5), ElementsAreArray(BothForms({
                          "enter:Opened", "pre-exit:Closed", "from:Closed", "to:Opened",  // blend starts
                          "from:Closed", "to:Opened",                                     //
                          "from:Closed", "to:Opened",                                     //
                          "from:Closed", "to:Opened",                                     //
                          "exit:Closed", "post-enter:Opened",                             // blend ends
                      })));
  EXPECT_THAT(Run(2), ElementsAreArray(BothForms({"alone:Opened", "alone:Opened"})));
  animator.SetTrigger("Close");
  EXPECT_THAT(Run(6), ElementsAreArray(BothForms({
                          "enter:Closed", "pre-exit:Opened", "from:Opened", "to:Closed",  //
                          "from:Opened", "to:Closed",                                     //
                          "from:Opened", "to:Closed",                                     //
                          "from:Opened", "to:Closed",                                     //
                          "exit:Opened", "post-enter:Closed",                             //
                          "alone:Closed",                                                 //
                      })));
  animator.SetTrigger("Open");
  EXPECT_THAT(Run(1), ElementsAreArray(BothForms({"enter:Opened", "pre-exit:Closed", "from:Closed", "to:Opened"})))
      << "a state entered again raises its pre-exit again";
}

TEST_F(SceneLinkedSMBTest, StateEnteredWithoutABlendGoesStraightFromEnterToPostEnter) {
  struct Case {
    const char* name;
    float blendSeconds;
    bool play;
  };
  // Play ignores the one-second blend of the transition, so both cases must give the same calls.
  // Here the exit precedes the enter, and Closed gets no pre-exit.
  for (const Case& c : {Case{"transition of no duration", 0, false}, Case{"Play", 1, true}}) {
    SCOPED_TRACE(c.name);
    Animator& animator = AnimatorOn(TestScene().CreateObject(c.name), Recorded(MenuController(c.blendSeconds)));
    Run(1);
    if (c.play) {
      animator.Play("Opened");
    } else {
      animator.SetTrigger("Open");
    }
    EXPECT_THAT(Run(2), ElementsAreArray(BothForms({"exit:Closed", "enter:Opened", "post-enter:Opened",  //
                                                    "alone:Opened"})));
    // The removal is immediate because this animator would otherwise go on noting its phases in
    // the next case's journal.
    Object::DestroyImmediately(&animator.GetSceneObject());
  }
}

TEST_F(SceneLinkedSMBTest, StateLeftBeforeItPlayedAloneRaisesNoPreExit) {
  Animator& animator = AnimatorOn(TestScene().CreateObject("Menu"), Recorded(MenuController(1.0f)));
  Run(1);
  animator.SetTrigger("Open");
  Run(2);
  animator.Play("Closed", -1, 0);
  // The blend had two live states, so both are exited. Opened had not reached its post-enter, so
  // it gets no pre-exit; Closed got its own when the blend began.
  EXPECT_THAT(Run(1), ElementsAreArray(BothForms({"exit:Closed", "exit:Opened", "enter:Closed", "post-enter:Closed"})));
}

TEST_F(SceneLinkedSMBTest, RestartedStateRaisesItsPreExitAgainThoughItWasNeverExited) {
  // A rebind (also what re-enabling a disabled animator does) restarts the states without exit calls.
  Animator& animator = AnimatorOn(TestScene().CreateObject("Menu"), Recorded(MenuController(1.0f)));
  Run(1);
  animator.SetTrigger("Open");
  Run(1);
  animator.Rebind();
  EXPECT_THAT(Run(1), ElementsAreArray(BothForms({"enter:Closed", "post-enter:Closed"})));
  animator.SetTrigger("Open");
  // Closed raised its pre-exit during the first blend, and the rebind skipped its exit. A second
  // pre-exit shows that the memory of having raised one does not need the exit call to be cleared.
  EXPECT_THAT(Run(1), ElementsAreArray(BothForms({"enter:Opened", "pre-exit:Closed", "from:Closed", "to:Opened"})));
}

TEST_F(SceneLinkedSMBTest, NoFramePhaseWhileTheAnimatorsObjectIsInactiveInItself) {
  // The engine does not update animators on inactive objects, so only a switch-off during the
  // animator's own update reaches the behaviours: later calls of that update raise nothing.
  SceneObject& parent = TestScene().CreateObject("Parent");
  SceneObject& object = parent.CreateChild("Menu");
  AnimatorController& controller = MenuController(1.0f);
  // Added before Recorded puts the recorder on Closed, so it runs first in that state's update and
  // the recorder's call already finds the object inactive.
  controller.Layer(0).FindState("Closed")->AddBehaviour<Switcher>();
  Animator& animator = AnimatorOn(object, Recorded(controller));
  // Taken from the animator, which works with its own behaviours, and not from the one just added
  // to the controller.
  Switcher& switcher = *animator.GetBehaviours<Switcher>()[0];
  Run(1);
  animator.SetTrigger("Open");
  Run(1);

  switcher.Target = &object;
  EXPECT_THAT(Run(3), IsEmpty());
  object.SetActive(true);
  // Switching on again restarts at the default state; neither state of the broken-off blend gets
  // an exit.
  EXPECT_THAT(Run(1), ElementsAreArray(BothForms({"enter:Closed", "post-enter:Closed"})));

  animator.SetTrigger("Open");
  Run(1);
  switcher.Target = &parent;
  EXPECT_THAT(Run(1), ElementsAreArray(BothForms({"from:Closed", "to:Opened"})))
      << "an object switched off through its parent is still active in itself";
  EXPECT_THAT(Run(1), IsEmpty()) << "the engine skips it from the next frame on";
}

TEST_F(SceneLinkedSMBTest, InitialiseLinksEveryBehaviourOfTheAnimatorAndStartsEachOncePerCall) {
  AnimatorController& controller = Recorded(MenuController(1.0f));
  controller.Layer(0).FindState("Opened")->AddBehaviour<OtherLinked>();
  Animator& animator = AnimatorOn(TestScene().CreateObject("Menu"), controller);
  // Shares the controller, so an Initialise that worked on the controller's behaviours instead of
  // the animator's would reach it too.
  Animator& bystander = AnimatorOn(TestScene().CreateObject("Bystander"), controller);
  Panel& panel = animator.GetSceneObject().AddComponent<Panel>();

  Orvane::SceneLinkedSMB<Panel>::Initialise(animator, panel);
  const std::vector<PhaseRecorder*> recorders = animator.GetBehaviours<PhaseRecorder>();
  ASSERT_EQ(recorders.size(), 2u);
  for (const PhaseRecorder* recorder : recorders) {
    EXPECT_EQ(recorder->Linked(), &panel);
    EXPECT_EQ(recorder->Starts, 1);
    EXPECT_EQ(recorder->StartedBy, &animator);
  }
  Orvane::SceneLinkedSMB<Panel>::Initialise(animator, panel);
  for (const PhaseRecorder* recorder : recorders) EXPECT_EQ(recorder->Starts, 2);

  // OtherLinked sits on the same animator but is tied to OtherPanel, so its OnStart is not called.
  EXPECT_EQ(animator.GetBehaviours<OtherLinked>()[0]->Starts, 0);
  for (const PhaseRecorder* recorder : bystander.GetBehaviours<PhaseRecorder>()) {
    EXPECT_EQ(recorder->Linked(), nullptr);
    EXPECT_EQ(recorder->Starts, 0);
  }
}

TEST_F(SceneLinkedSMBTest, LinkedComponentReadsNullOnceDestroyed) {
  Animator& animator = AnimatorOn(TestScene().CreateObject("Menu"), Recorded(MenuController(1.0f)));
  // On an object of its own, so that destroying it leaves the animator and its recorders alive.
  Panel& panel = TestScene().CreateObject("Panel").AddComponent<Panel>();
  Orvane::SceneLinkedSMB<Panel>::Initialise(animator, panel);
  Object::Destroy(&panel.GetSceneObject());
  // A frame passes after Destroy, where DestroyImmediately would need none, so the check comes
  // once the object is gone.
  Run(1);
  for (const PhaseRecorder* recorder : animator.GetBehaviours<PhaseRecorder>()) EXPECT_EQ(recorder->Linked(), nullptr);
}

}  // namespace
