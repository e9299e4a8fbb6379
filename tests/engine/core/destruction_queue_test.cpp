/*
 * Records what DestructionQueue::IsOpen answers from component hooks and a routine, to pin down
 * when a frame counts as running. Adding the component runs onCreate, onEnable and the routine's
 * first step outside any frame. One tick then runs the other hooks, and the test asks once more
 * afterwards.
 */
#include "engine/core/destruction_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/time/frame_routine.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

using Answers = std::vector<std::pair<std::string, bool>>;

/// Asks "inside a frame?" from every place code runs: the hooks, and a routine's steps.
class FrameProbe : public Component {
 public:
  // Answers in call order, so the list checks the order of the hooks as well as the flag.
  Answers Seen;

  void Ask(std::string where) { Seen.emplace_back(std::move(where), DestructionQueue::IsOpen()); }

  void onCreate() override { Ask("onCreate"); }
  void onEnable() override {
    Ask("onEnable");
    // StartRoutine runs Steps up to its first co_await before it returns, which is why the first
    // step is seen outside a frame.
    StartRoutine(Steps());
  }
  void onStart() override { Ask("onStart"); }
  void onFixedStep() override { Ask("onFixedStep"); }
  void onFrame() override { Ask("onFrame"); }
  void onLateFrame() override { Ask("onLateFrame"); }

 private:
  FrameRoutine Steps() {
    Ask("routine's first step");
    co_await NextFrame{};
    Ask("routine's next step");
  }
};

class DestructionQueueTest : public TestSupport::RuntimeFixture {};

TEST_F(DestructionQueueTest, AnswersInsideAFrameOnlyWhileAFrameRuns) {
  FrameProbe& probe = TestScene().CreateObject("Probe").AddComponent<FrameProbe>();
  // The frame must be long enough for one fixed step, or onFixedStep would be absent from the
  // list.
  Frames(1, 0.02f);
  probe.Ask("after the frame");

  EXPECT_THAT(
      probe.Seen,
      ElementsAre(Pair("onCreate", false), Pair("onEnable", false), Pair("routine's first step", false),
                  Pair("onStart", true), Pair("onFixedStep", true), Pair("onFrame", true),
                  Pair("routine's next step", true), Pair("onLateFrame", true), Pair("after the frame", false)));
}

}  // namespace
