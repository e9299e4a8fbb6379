/*
 * Steps animators by hand and checks which state callbacks reach the attached behaviours, in what
 * order and on which copy. A behaviour is added to a controller's states first and the animator is
 * built from that controller afterwards. Recorder instances then write to whatever vector Journal
 * points at, which the test class aims at its own Calls for the length of a test. The remaining
 * behaviours keep what they saw in their own fields, or provoke a special case by throwing or by
 * calling Play.
 */
#include "engine/animation/state_machine_behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "animator_fixture.h"
#include "engine/animation/animator_state_info.h"
#include "engine/scene/instantiate.h"

using namespace Engine;
using AnimationTests::AnimatorFixture;
using ::testing::ElementsAreArray;

namespace {

// Global because animators run their own copies of a behaviour, so a test has no single Recorder
// to hand a vector to. While it is null, Note drops the call.
std::vector<std::string>* Journal = nullptr;

// The info is asked about each known name in turn. A state outside the two gives "?", which shows
// up as a mismatch in the expected list.
std::string StateName(const AnimatorStateInfo& info) {
  for (const char* name : {"Closed", "Opened"}) {
    if (info.IsName(name)) return name;
  }
  return "?";
}

/// Notes every call as "<form>:<call>:<state>"; update calls add the state's part in the blend
/// as the animator reports it from inside the call ("to", "from" or "alone").
class Recorder : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note("3", "enter:" + StateName(info)); }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
    Note("3", Update(animator, info, layer));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note("3", "exit:" + StateName(info)); }
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int, AnimatorController&) override {
    Note("4", "enter:" + StateName(info));
  }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer, AnimatorController&) override {
    Note("4", Update(animator, info, layer));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int, AnimatorController&) override {
    Note("4", "exit:" + StateName(info));
  }

 private:
  static std::string Update(Animator& animator, const AnimatorStateInfo& info, int layer) {
    std::string role = "alone";
    if (animator.IsInTransition(layer)) {
      // The state whose path hash equals the next state's is the one being blended in. In a blend
      // from Closed to Opened, Closed's update notes "from" and Opened's notes "to".
      role = animator.GetNextAnimatorStateInfo(layer).FullPathHash == info.FullPathHash ? "to" : "from";
    }
    return "update:" + StateName(info) + ":" + role;
  }
  static void Note(const std::string& form, const std::string& call) {
    if (Journal != nullptr) Journal->push_back(form + ":" + call);
  }
};

// The count lives in the instance, so it tells one animator's copy from another's and from the one
// authored in the controller.
class Counter : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++Entered; }
  int Entered = 0;
};

/// Closes the three-argument forms, as game code does for behaviours that want the controller.
class SealedBehaviour : public StateMachineBehaviour {
 public:
  using StateMachineBehaviour::OnStateEnter;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) final {}
};

// The base makes the three-argument form final, so only the form with the controller can be
// overridden here. The using line keeps the three-argument form visible, since declaring one
// overload hides the inherited ones.
class ControllerMinded : public SealedBehaviour {
 public:
  using SealedBehaviour::OnStateEnter;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int, AnimatorController& controller) override {
    Seen = &controller;
  }
  AnimatorController* Seen = nullptr;
};

// Throws from the three-argument form only, so entering a state once raises one error although two
// forms are called.
class Thrower : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { throw std::runtime_error("enter failed"); }
};

class Jumper : public StateMachineBehaviour {
 public:
  // Asks for another state while the animator is still reporting the current one. The name check
  // keeps an enter call for Opened from requesting Opened again.
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
    if (info.IsName("Closed")) animator.Play("Opened");
  }
};

class StateMachineBehaviourTest : public AnimatorFixture {
 public:
  void SetUp() override {
    AnimatorFixture::SetUp();
    Journal = &Calls;
  }
  void TearDown() override {
    // Cleared before the base teardown, so calls made while the fixture is taken down are not
    // noted and Journal never outlives Calls.
    Journal = nullptr;
    AnimatorFixture::TearDown();
  }

  /// Each call as the two forms the animator makes, three-argument first.
  static std::vector<std::string> BothForms(const std::vector<std::string>& calls) {
    std::vector<std::string> expanded;
    for (const std::string& call : calls) {
      // "enter:Closed" becomes "3:enter:Closed" followed by "4:enter:Closed", so both forms of one
      // call come before the next call.
      expanded.push_back("3:" + call);
      expanded.push_back("4:" + call);
    }
    return expanded;
  }

  // Adds a T to each state of layer 0 and returns the same controller, so the call can be nested
  // inside AnimatorWith.
  template <class T>
  static AnimatorController& WithBehaviour(AnimatorController& controller) {
    for (const auto& state : controller.Layer(0).States()) state->AddBehaviour<T>();
    return controller;
  }

  std::vector<std::string> Calls;
};

// With 0.5 given to MenuController and steps of 0.25, the blend starts on the first update after
// the trigger, is still running on the second and is over on the third. The new state's enter
// comes before the updates of the update that starts the blend, and the old state's exit comes
// before those of the one that ends it.
TEST_F(StateMachineBehaviourTest, CallsThroughATransitionInAndOut) {
  Animator& animator = AnimatorWith(WithBehaviour<Recorder>(MenuController(0.5f)));
  animator.Update(0.25f);
  animator.SetTrigger("Open");
  for (int i = 0; i < 3; ++i) animator.Update(0.25f);
  animator.SetTrigger("Close");
  for (int i = 0; i < 3; ++i) animator.Update(0.25f);

  EXPECT_THAT(Calls, ElementsAreArray(BothForms({
                         "enter:Closed", "update:Closed:alone",                     // first update
                         "enter:Opened", "update:Closed:from", "update:Opened:to",  // blend starts
                         "update:Closed:from", "update:Opened:to",                  // blending
                         "exit:Closed", "update:Opened:alone",                      // blend ends
                         "enter:Closed", "update:Opened:from", "update:Closed:to",  // back
                         "update:Opened:from", "update:Closed:to",                  //
                         "exit:Opened", "update:Closed:alone",                      //
                     })));
}

// The longer blend is still running when Play is called, so both of its states must be left.
// Opened therefore gets an exit and then a fresh enter, although it was already the blend's
// target.
TEST_F(StateMachineBehaviourTest, PlayCallsExitAndEnterWithTheNextUpdate) {
  Animator& animator = AnimatorWith(WithBehaviour<Recorder>(MenuController(1)));
  animator.Update(0.25f);
  animator.SetTrigger("Open");
  animator.Update(0.25f);
  // Forgets the first two updates, so the list holds only what follows from Play.
  Calls.clear();
  animator.Play("Opened", -1, 0);
  EXPECT_TRUE(Calls.empty());
  animator.Update(0.25f);
  EXPECT_THAT(Calls,
              ElementsAreArray(BothForms({"exit:Closed", "exit:Opened", "enter:Opened", "update:Opened:alone"})));
}

// Closed carries the Recorder and then the Jumper. Its enter is noted, but no update of Closed
// follows, and over the two updates Opened is updated just once.
TEST_F(StateMachineBehaviourTest, BehaviourMayPlayAnotherStateFromItsEnterCall) {
  AnimatorController& controller = WithBehaviour<Recorder>(MenuController());
  controller.Layer(0).FindState("Closed")->AddBehaviour<Jumper>();
  Animator& animator = AnimatorWith(controller);
  animator.Update(0.25f);
  animator.Update(0.25f);
  EXPECT_THAT(Calls,
              ElementsAreArray(BothForms({"enter:Closed", "exit:Closed", "enter:Opened", "update:Opened:alone"})));
}

TEST_F(StateMachineBehaviourTest, EveryAnimatorWorksOnItsOwnCopies) {
  AnimatorController& controller = WithBehaviour<Counter>(MenuController());
  Animator& first = AnimatorWith(controller, "First");
  Animator& second = AnimatorWith(controller, "Second");
  first.Update(0.1f);

  const std::vector<Counter*> firsts = first.GetBehaviours<Counter>();
  const std::vector<Counter*> seconds = second.GetBehaviours<Counter>();
  // One Counter for each of the two states, Closed and Opened.
  ASSERT_EQ(firsts.size(), 2u);
  ASSERT_EQ(seconds.size(), 2u);
  EXPECT_NE(firsts[0], seconds[0]);
  EXPECT_EQ(firsts[0]->Entered, 1);
  EXPECT_EQ(seconds[0]->Entered, 0);
  // The controller's own instance stays at 0, so running an animator does not write into the
  // authored data. The cast holds because Counter is the only behaviour added to these states.
  EXPECT_EQ(static_cast<Counter&>(*controller.Layer(0).States()[0]->Behaviours()[0]).Entered, 0);
  EXPECT_TRUE(first.GetBehaviours<Recorder>().empty());
}

// The parameter value 2 travels to the copy, while the behaviours do not. The source has already
// entered Closed before it is copied, so a Counter cloned from it would not start at 0.
TEST_F(StateMachineBehaviourTest, InstantiatedCopyMakesItsOwnBehavioursFromTheController) {
  AnimatorController& controller = WithBehaviour<Counter>(MenuController());
  Animator& source = AnimatorWith(controller);
  source.SetInteger("Variant", 2);
  source.Update(0.1f);

  Animator& copy = Instantiate(source);
  ASSERT_NE(&copy, &source);
  EXPECT_EQ(copy.GetInteger("Variant"), 2);
  const std::vector<Counter*> copies = copy.GetBehaviours<Counter>();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], source.GetBehaviours<Counter>()[0]);
  EXPECT_EQ(copies[0]->Entered, 0) << "a copy starts from the authored behaviour, not the source's";
  EXPECT_EQ(CurrentName(copy), "Closed");
}

// The pointer seen must be the very controller the test configured, not a copy of it.
TEST_F(StateMachineBehaviourTest, ClosedThreeArgumentFormStillGetsTheControllerForm) {
  AnimatorController& controller = WithBehaviour<ControllerMinded>(MenuController());
  Animator& animator = AnimatorWith(controller);
  animator.Update(0.1f);
  EXPECT_EQ(animator.GetBehaviours<ControllerMinded>()[0]->Seen, &controller);
}

// Thrower is added ahead of Recorder, so its exception comes up before Recorder's turn. Recorder
// still gets its enter and update calls, and the state's time still moves on to 0.25.
TEST_F(StateMachineBehaviourTest, ThrowingBehaviourIsLoggedAndTheUpdateGoesOn) {
  AnimatorController& controller = MenuController();
  controller.Layer(0).FindState("Closed")->AddBehaviour<Thrower>();
  controller.Layer(0).FindState("Closed")->AddBehaviour<Recorder>();
  Animator& animator = AnimatorWith(controller);
  animator.Update(0.25f);
  EXPECT_THAT(Log.Errors(), ElementsAreArray({"enter failed"}));
  EXPECT_THAT(Calls, ElementsAreArray(BothForms({"enter:Closed", "update:Closed:alone"})));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
}

}  // namespace
