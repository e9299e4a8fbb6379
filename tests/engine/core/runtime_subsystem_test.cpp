/*
 * Follows a minimal subsystem from first use to the end of its runtime. ForCurrentRuntime makes
 * the instance or returns the one there is, while Existing only looks and may give null. The probe
 * writes a journal of its frame calls, which shows both their order and whether it still takes
 * part in frames. Destroying it outside a frame removes it at once, and during a frame it finishes
 * that frame first.
 */
#include "engine/systems/runtime_subsystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "support/log_capture.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

/// A subsystem that notes which of its frame points ran.
class Probe final : public RuntimeSubsystem<Probe> {
 public:
  // The text of the exception thrown when ForCurrentRuntime finds no runtime.
  static constexpr const char* MissingRuntimeError = "Probes need a running Runtime.";

  // The string given to the base is what Name() returns.
  explicit Probe(CreationKey) : RuntimeSubsystem("Probe") {}

  void BeginFrame() override { Journal.push_back("begin"); }
  void SimulateStep(float /*seconds*/) override { Journal.push_back("step"); }
  void Animate() override { Journal.push_back("animate"); }
  void Render() override { Journal.push_back("render"); }

  std::vector<std::string> Journal;
};

/// Destroys the current probe from its `onFrame`, in the middle of the frame.
class ProbeDestroyer final : public Component {
 protected:
  // This runs each frame. Once the probe is gone Existing() gives null, so Destroy is then called
  // with null.
  void onFrame() override { Object::Destroy(Probe::Existing()); }
};

/// Frames here last one fixed step each, so that every frame runs every frame point once.
class RuntimeSubsystemTest : public TestSupport::RuntimeFixture {};

TEST_F(RuntimeSubsystemTest, MadeOnceOnFirstUseAndJoinsTheFrame) {
  EXPECT_EQ(Probe::Existing(), nullptr);
  Probe& probe = Probe::ForCurrentRuntime();
  EXPECT_EQ(&Probe::ForCurrentRuntime(), &probe);
  EXPECT_EQ(Probe::Existing(), &probe);
  EXPECT_EQ(probe.Name(), "Probe");

  // A frame of exactly one fixed step makes "step" appear once.
  Frames(1, Time::FixedStep());
  EXPECT_THAT(probe.Journal, ElementsAre("begin", "step", "animate", "render"));
}

TEST(RuntimeSubsystemLifetimeTest, RefusedWithoutARuntime) {
  EXPECT_EQ(Probe::Existing(), nullptr);
  // Caught by hand because the message is checked along with the type.
  try {
    Probe::ForCurrentRuntime();
    FAIL() << "made without a runtime";
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Probes need a running Runtime.");
  }
  // The refused call must not leave a half-made instance behind.
  EXPECT_EQ(Probe::Existing(), nullptr);
}

TEST(RuntimeSubsystemLifetimeTest, EndsWithItsRuntimeAndTheNextRuntimeMakesAFreshOne) {
  TestSupport::LogCapture log;
  // A Ref and not a pointer, because it is read after its runtime has ended and must then be null.
  Ref<Probe> first;
  std::uint64_t firstNumber = 0;
  {
    Runtime runtime;
    first = &Probe::ForCurrentRuntime();
    // Copied out now, since the probe cannot be asked once its runtime is gone.
    firstNumber = first->CreationNumber();
  }
  EXPECT_FALSE(first);
  EXPECT_EQ(Probe::Existing(), nullptr);

  Runtime runtime;
  Probe& second = Probe::ForCurrentRuntime();
  // A higher number proves a new object even if the allocator reuses the old address.
  EXPECT_GT(second.CreationNumber(), firstNumber);
  runtime.Tick(Time::FixedStep());
  EXPECT_THAT(second.Journal, ElementsAre("begin", "step", "animate", "render"));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RuntimeSubsystemTest, DestroyedEarlyLeavesTheFrameAndIsMadeAgainOnNextUse) {
  Probe& destroyed = Probe::ForCurrentRuntime();
  Object::Destroy(&destroyed);
  EXPECT_EQ(Probe::Existing(), nullptr);

  // The asset store keeps the memory until the runtime ends, so its journal can still be read.
  Frames(1, Time::FixedStep());
  EXPECT_TRUE(destroyed.Journal.empty());

  Probe& remade = Probe::ForCurrentRuntime();
  // The old memory is still held, so the new probe cannot share its address.
  EXPECT_NE(&remade, &destroyed);
  Frames(1, Time::FixedStep());
  EXPECT_THAT(remade.Journal, ElementsAre("begin", "step", "animate", "render"));
  EXPECT_TRUE(destroyed.Journal.empty());
}

TEST_F(RuntimeSubsystemTest, DestroyedDuringAFrameLeavesAtTheFrameEnd) {
  Probe& probe = Probe::ForCurrentRuntime();
  Frames(1, Time::FixedStep());
  // Drops the first frame's entries, so that what follows is counted from the destroyer's first
  // frame.
  probe.Journal.clear();

  TestScene().CreateObject("Destroyer").AddComponent<ProbeDestroyer>();
  // Two frames run but one set of entries is expected: the probe completes the frame it is
  // destroyed in and misses the next.
  Frames(2, Time::FixedStep());
  EXPECT_THAT(probe.Journal, ElementsAre("begin", "step", "animate", "render"));
  EXPECT_EQ(Probe::Existing(), nullptr);
}

}  // namespace
