// The frame's walks of components while hooks change what is walked: components enabled,
// disabled, made, first activated and destroyed in the middle of a walk keep the documented hook
// order, and a closing scene's thousands of removals leave the order of the rest intact.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/hook_recorder.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using TestSupport::HookRecorder;

namespace {

/// Runs its action in its first `onFrame`, or at the application pause, once.
class Meddler : public Component {
 public:
  // Left empty, the meddler does nothing, which lets it serve as silent filler too.
  std::function<void()> Action;

 protected:
  void onFrame() override { RunOnce(); }
  void onApplicationPause(bool) override { RunOnce(); }

 private:
  void RunOnce() {
    // The action is moved out before it is called. A hook that arrives while it runs finds Action
    // empty, and the callable stays alive in the temporary until the call returns.
    if (Action) std::exchange(Action, nullptr)();
  }
};

/// Three recorders A, B and C on objects made in this order, with a meddler made between A and
/// B: A comes before the meddler in every walk, B and C after it.
class ComponentWalkTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Shared by all recorders, so it is set before the first one is added; otherwise their create
    // and enable hooks would not land in this journal.
    HookRecorder::Journal = &Journal;
    A = &AddRecorder(TestScene().CreateObject("A"), "A");
    Meddle = &TestScene().CreateObject("Meddler").AddComponent<Meddler>();
    B = &AddRecorder(TestScene().CreateObject("B"), "B");
    C = &AddRecorder(TestScene().CreateObject("C"), "C");
    // Gets the start hooks out of the way, so the tests begin with recorders that are already
    // running. The zero time step keeps fixed hooks out.
    Frames(1, 0.0f);
    Journal.clear();
  }
  void TearDown() override {
    // The base teardown comes first, so hooks that run while the runtime goes down still find a
    // journal to write to.
    RuntimeFixture::TearDown();
    HookRecorder::Journal = nullptr;
  }

  HookRecorder& AddRecorder(SceneObject& object, const std::string& label) {
    // The next recorder made takes this label, so it has to be set right before AddComponent.
    HookRecorder::NextLabel = label;
    return object.AddComponent<HookRecorder>();
  }
  /// The frame hooks of one frame with no physics step.
  void Frame() {
    Frames(1, 0.0f);
    Journal.push_back("|");
  }

  // These members are public because the table's lambdas reach them through a fixture reference,
  // from outside the class.
  std::vector<std::string> Journal;
  HookRecorder* A = nullptr;
  HookRecorder* B = nullptr;
  HookRecorder* C = nullptr;
  Meddler* Meddle = nullptr;
};

struct WalkCase {
  const char* Name;
  // Runs inside the meddler's frame hook in the first of two frames: after A:frame and before
  // B:frame.
  std::function<void(ComponentWalkTest&)> Meddle;
  std::vector<std::string> Expected;
};

class WalkTable : public ComponentWalkTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTable, ChangesDuringAWalkKeepTheHookOrder) {
  Meddle->Action = [this] { GetParam().Meddle(*this); };
  Frame();
  // The second frame has no action left to run, so it shows the lasting order after the change.
  Frame();
  EXPECT_THAT(Journal, ElementsAreArray(GetParam().Expected));
}

// In each Expected list, "|" ends a frame, and entries between the first A:frame and B:frame are
// hooks sent by the change itself. D, made in mid-walk, is created and enabled there but gets
// start, frame and late only in the next frame. B, destroyed in mid-walk, still gets its frame and
// late hooks, then disable and destroy before the frame ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkTable,
    ::testing::Values(WalkCase{"DisablingALaterOneSkipsItFromThen",
                               [](auto& t) { t.C->SetEnabled(false); },
                               {"A:frame", "C:disable", "B:frame", "A:late", "B:late", "|", "A:frame", "B:frame",
                                "A:late", "B:late", "|"}},
                      WalkCase{"ReenablingALaterOneVisitsItInTheSameWalk",
                               [](auto& t) {
                                 // C is still ahead of the walk, so turning it off and on again
                                 // costs it nothing: its frame hook comes in its usual place.
                                 t.C->SetEnabled(false);
                                 t.C->SetEnabled(true);
                               },
                               {"A:frame", "C:disable", "C:enable", "B:frame", "C:frame", "A:late", "B:late", "C:late",
                                "|", "A:frame", "B:frame", "C:frame", "A:late", "B:late", "C:late", "|"}},
                      WalkCase{"ReenablingAnEarlierOneWaitsForTheNextWalk",
                               [](auto& t) {
                                 // The walk has already passed A, so A gets no second frame hook.
                                 // The late walk is a separate one and still visits A in this same
                                 // frame.
                                 t.A->SetEnabled(false);
                                 t.A->SetEnabled(true);
                               },
                               {"A:frame", "A:disable", "A:enable", "B:frame", "C:frame", "A:late", "B:late", "C:late",
                                "|", "A:frame", "B:frame", "C:frame", "A:late", "B:late", "C:late", "|"}},
                      WalkCase{"AComponentMadeDuringAWalkStartsNextFrame",
                               [](auto& t) { t.AddRecorder(SceneObject::Create("D"), "D"); },
                               {"A:frame", "D:create", "D:enable", "B:frame", "C:frame", "A:late", "B:late", "C:late",
                                "|", "D:start", "A:frame", "B:frame", "C:frame", "D:frame", "A:late", "B:late",
                                "C:late", "D:late", "|"}},
                      WalkCase{"DestroyingDuringAWalkEndsTheFrameFirst",
                               [](auto& t) { Object::Destroy(&t.B->GetSceneObject()); },
                               {"A:frame", "B:frame", "C:frame", "A:late", "B:late", "C:late", "B:disable", "B:destroy",
                                "|", "A:frame", "C:frame", "A:late", "C:late", "|"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComponentWalkTest, AnEarlyMadeComponentFirstActivatedLaterWalksInCreationOrder) {
  SceneObject& early = TestScene().CreateObject("Early");
  // Done before the recorder is added, so E is not created until the activation below.
  early.SetActive(false);
  AddRecorder(early, "E");
  SceneObject& late = TestScene().CreateObject("Late");
  AddRecorder(late, "L");
  Frame();
  Journal.clear();
  early.SetActive(true);  // registers after L, but was made before it
  // E:start comes ahead of all the frame hooks, then E takes its place between C and L. The next
  // frame checks that the place is kept.
  Frame();
  Frame();
  EXPECT_THAT(Journal,
              ElementsAre("E:create", "E:enable", "E:start", "A:frame", "B:frame", "C:frame", "E:frame", "L:frame",
                          "A:late", "B:late", "C:late", "E:late", "L:late", "|", "A:frame", "B:frame", "C:frame",
                          "E:frame", "L:frame", "A:late", "B:late", "C:late", "E:late", "L:late", "|"));
}

TEST_F(ComponentWalkTest, AnObjectDestroyedAtOnceDuringAPauseWalkIsNotVisited) {
  struct PauseProbe : Component {
    std::vector<std::string>* Journal = nullptr;
    void onApplicationPause(bool paused) override { Journal->push_back(paused ? "paused" : "resumed"); }
  };
  // Made after the meddler, so a pause walk reaches the meddler first and the action runs before
  // the probe's turn.
  auto& probe = TestScene().CreateObject("Probe").AddComponent<PauseProbe>();
  probe.Journal = &Journal;
  // Outside a frame destruction is immediate: the probe is freed before the walk reaches it.
  Meddle->Action = [&probe] { Object::Destroy(&probe.GetSceneObject()); };
  Runtime().SetApplicationPaused(true);
  // The action is used up by now, so this second walk checks that the destroyed probe has left the
  // registry for good.
  Runtime().SetApplicationPaused(false);
  EXPECT_TRUE(Journal.empty());
  Frame();
  EXPECT_THAT(Journal, ElementsAre("A:frame", "B:frame", "C:frame", "A:late", "B:late", "C:late", "|"));
}

TEST_F(ComponentWalkTest, AClosedSceneLeavesTheOrderOfTheRest) {
  Scene& main = TestScene();
  SceneManager::Register("Crowd", [this](Scene& scene) {
    // Meddlers without an action write nothing, so the crowd adds thousands of entries to the walk
    // and none to the journal.
    for (int i = 0; i < 3000; ++i) scene.CreateObject("Extra").AddComponent<Meddler>();
    AddRecorder(scene.CreateObject("X"), "X");
  });
  // Additive loading keeps the main scene and its recorders alive beside the crowd.
  SceneManager::Load("Crowd", SceneLoadMode::Additive);
  Scene* crowd = SceneManager::FindLoaded("Crowd");
  ASSERT_NE(crowd, nullptr);
  // Y is made after the crowd, which therefore sits between C and Y in creation order. Unloading
  // it takes out the middle of that order, and Y must still follow C.
  AddRecorder(main.CreateObject("Y"), "Y");
  Frame();
  SceneManager::Unload(*crowd);
  // Cleared after the unload, so that entries from the frame before and from X's removal do not
  // count.
  Journal.clear();
  Frame();
  EXPECT_THAT(Journal,
              ElementsAre("A:frame", "B:frame", "C:frame", "Y:frame", "A:late", "B:late", "C:late", "Y:late", "|"));
}

}  // namespace
