/*
 * Covers the timer's state changes, its time accounting and the order of its events. The engine
 * clock moves only through Advance, and a timer notices the passed time when Update or Pause is
 * called, so tests advance first and then call. Record attaches listeners that write to the shared
 * Journal, which the tests compare with the expected event order. A parameterised suite covers
 * calls that must have no effect, and the tree tests at the end cover how a parent passes commands
 * on to nested sub-timers.
 */
#include "framework/super_timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "support/runtime_fixture.h"

using Orvane::SuperTimer;
using Status = Orvane::SuperTimer::TimerStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SuperTimerTest : public TestSupport::RuntimeFixture {
 public:
  /// Turns every event on and notes "<label>:<event>" in `Journal` when it fires.
  void Record(SuperTimer& timer, const std::string& label) {
    // Only completion is raised by default, so the other events must be switched on before their
    // listeners can hear anything.
    timer.NeedOnStart = timer.NeedOnPause = timer.NeedOnResume = timer.NeedOnStop = timer.NeedOnComplete = true;
    // Label and event are captured by value because the listeners are called long after Record has
    // returned. They also hold the fixture pointer, so they must not fire once the fixture is
    // gone.
    const auto note = [this, label](const char* event) {
      return [this, label, event] { Journal.push_back(label + ":" + event); };
    };
    timer.OnStart.AddListener(note("start"));
    timer.OnPause.AddListener(note("pause"));
    timer.OnResume.AddListener(note("resume"));
    timer.OnStop.AddListener(note("stop"));
    timer.OnComplete.AddListener(note("complete"));
  }
  /// Advances the engine clock by `seconds` in one frame.
  void Advance(float seconds) { Frames(1, seconds); }

  std::vector<std::string> Journal;
};

SuperTimer TimerOf(float duration, bool repeatable = false) {
  SuperTimer timer;
  timer.Duration = duration;
  timer.Repeatable = repeatable;
  return timer;
}

TEST_F(SuperTimerTest, DefaultsRaiseOnlyCompletion) {
  const SuperTimer timer;
  EXPECT_FALSE(timer.NeedOnStart || timer.NeedOnPause || timer.NeedOnResume || timer.NeedOnStop);
  EXPECT_TRUE(timer.NeedOnComplete);
  EXPECT_EQ(timer.Duration, 0.0f);
  EXPECT_FALSE(timer.Repeatable || timer.UnscaledTime);
  EXPECT_EQ(timer.Status(), Status::Inactive);
  EXPECT_EQ(timer.NumberOfCompletions(), 0);
}

TEST_F(SuperTimerTest, CompletesOnlyOnceStrictlyPastTheDuration) {
  SuperTimer timer = TimerOf(2);
  Record(timer, "T");
  timer.Start();
  timer.Update();  // clock 0
  Advance(1);
  timer.Update();  // clock 1
  Advance(1);
  timer.Update();  // clock 2: equal to the duration does not complete
  EXPECT_EQ(timer.Status(), Status::Active);
  EXPECT_EQ(timer.NumberOfCompletions(), 0);

  Advance(0.1f);
  timer.Update();  // clock 2.1
  EXPECT_EQ(timer.Status(), Status::Comlete);
  EXPECT_EQ(timer.NumberOfCompletions(), 1);
  // Progress is held at 1 after completion; the raw ratio would be 2.1 / 2 = 1.05.
  EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);

  // A completed timer that does not repeat ignores later updates, however much time passes.
  Advance(5);
  timer.Update();
  EXPECT_EQ(timer.Status(), Status::Comlete);
  EXPECT_EQ(timer.NumberOfCompletions(), 1);
  EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);
  EXPECT_THAT(Journal, ElementsAre("T:start", "T:complete"));
}

TEST_F(SuperTimerTest, RepeatingTimerCountsOneCompletionPerAccountingAndCarriesTheRest) {
  SuperTimer timer = TimerOf(1, true);
  Record(timer, "T");
  timer.Start();
  Advance(3.5f);
  timer.Update();
  EXPECT_EQ(timer.NumberOfCompletions(), 1);
  // One completion takes off one duration: 3.5 - 1 = 2.5. Progress of a repeating timer can
  // therefore be above 1 until the rest is worked off.
  EXPECT_FLOAT_EQ(timer.Progress(), 2.5f);
  EXPECT_EQ(timer.Status(), Status::Active);

  // The carried time completes on the following frames, one run each.
  for (int expected = 2; expected <= 3; ++expected) {
    Advance(0.01f);
    timer.Update();
    EXPECT_EQ(timer.NumberOfCompletions(), expected);
  }
  Advance(0.01f);
  timer.Update();
  // 0.52 + 0.01 stays below the duration, so this update only adds time.
  EXPECT_EQ(timer.NumberOfCompletions(), 3);
  EXPECT_NEAR(timer.Progress(), 0.53f, 1e-4f);
  EXPECT_THAT(Journal, ElementsAre("T:start", "T:complete", "T:complete", "T:complete"));
}

TEST_F(SuperTimerTest, RepeatingTimerCompletesAgainOnTheNextPositiveDelta) {
  SuperTimer timer = TimerOf(1, true);
  timer.Start();
  Advance(2.5f);
  timer.Update();
  EXPECT_EQ(timer.NumberOfCompletions(), 1);
  EXPECT_FLOAT_EQ(timer.Progress(), 1.5f);
  // The carried 1.5 is already past the duration, so a tiny step is enough: 1.501 - 1 = 0.501.
  Advance(0.001f);
  timer.Update();
  EXPECT_EQ(timer.NumberOfCompletions(), 2);
  EXPECT_NEAR(timer.Progress(), 0.501f, 1e-4f);
}

TEST_F(SuperTimerTest, TimeSpentPausedIsNotCounted) {
  SuperTimer timer = TimerOf(3);
  Record(timer, "T");
  timer.Start();
  Advance(1);
  timer.Pause();  // clock 1: counts the first second
  EXPECT_EQ(timer.Status(), Status::Pause);
  Advance(4);
  timer.Update();  // a paused timer does not count
  timer.Resume();  // clock 5
  Advance(1);
  timer.Update();  // clock 6
  // One second before the pause and one after it make 2 of 3. If the four paused seconds counted,
  // the total would be 6 and the timer would have completed.
  EXPECT_FLOAT_EQ(timer.Progress(), 2.0f / 3.0f);
  EXPECT_EQ(timer.Status(), Status::Active);
  EXPECT_THAT(Journal, ElementsAre("T:start", "T:pause", "T:resume"));
}

TEST_F(SuperTimerTest, PauseCountsUpToNowAndMayCompleteBeforePausing) {
  SuperTimer timer = TimerOf(1);
  Record(timer, "T");
  Status seenAtCompletion = Status::Inactive;
  int completionsSeen = 0;
  timer.OnComplete.AddListener([&] {
    seenAtCompletion = timer.Status();
    completionsSeen = timer.NumberOfCompletions();
  });
  timer.Start();
  Advance(1.5f);
  // Pause first counts the 1.5 seconds, which completes the timer, and then still moves it to
  // Pause. The listener therefore sees Comlete, while the caller sees Pause afterwards.
  timer.Pause();
  EXPECT_EQ(seenAtCompletion, Status::Comlete);  // listeners see the updated fields
  EXPECT_EQ(completionsSeen, 1);
  EXPECT_EQ(timer.Status(), Status::Pause);
  EXPECT_THAT(Journal, ElementsAre("T:start", "T:complete", "T:pause"));
}

// Arrange brings a fresh timer into the state under test, and Command is the one call that must
// leave it untouched.
struct NoOpCase {
  const char* Name;
  std::function<void(SuperTimerTest&, SuperTimer&)> Arrange;
  std::function<void(SuperTimer&)> Command;
};

// GoogleTest picks this up to print the case name in failure messages instead of the raw bytes.
void PrintTo(const NoOpCase& c, std::ostream* os) { *os << c.Name; }

class SuperTimerNoOp : public SuperTimerTest, public ::testing::WithParamInterface<NoOpCase> {};

TEST_P(SuperTimerNoOp, ChangesNothingAndRaisesNothing) {
  SuperTimer timer = TimerOf(2);
  Record(timer, "T");
  GetParam().Arrange(*this, timer);
  // The snapshot is taken after Arrange and before the clock moves, so it describes the state that
  // Command must preserve.
  const Status status = timer.Status();
  const float progress = timer.Progress();
  const int completions = timer.NumberOfCompletions();
  // Arrange raises events of its own, and these must not be mistaken for ones raised by Command.
  Journal.clear();
  // Time passes so that a command which wrongly counts it is caught: for a running timer, progress
  // would go from 0.5 to 0.75.
  Advance(0.5f);

  GetParam().Command(timer);
  EXPECT_EQ(timer.Status(), status);
  EXPECT_FLOAT_EQ(timer.Progress(), progress);
  EXPECT_EQ(timer.NumberOfCompletions(), completions);
  EXPECT_THAT(Journal, IsEmpty());
}

const auto Nothing = [](SuperTimerTest&, SuperTimer&) {};
// Ends at 1 of 2 seconds, active and with progress 0.5. Paused and Completed build on this state.
const auto Running = [](SuperTimerTest& test, SuperTimer& timer) {
  timer.Start();
  test.Advance(1);
  timer.Update();
};
const auto Paused = [](SuperTimerTest& test, SuperTimer& timer) {
  Running(test, timer);
  timer.Pause();
};
// 1 + 2 = 3 seconds is past the duration of 2. The timer must not repeat, or it would stay active.
const auto Completed = [](SuperTimerTest& test, SuperTimer& timer) {
  Running(test, timer);
  test.Advance(2);
  timer.Update();
};

// Stop is listed for an inactive timer only, because on a completed one it does have an effect, as
// the next test shows. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SuperTimerNoOp,
                         ::testing::Values(NoOpCase{"ResumeWhileActive", Running, &SuperTimer::Resume},
                                           NoOpCase{"ResumeWhileInactive", Nothing, &SuperTimer::Resume},
                                           NoOpCase{"ResumeWhileComplete", Completed, &SuperTimer::Resume},
                                           NoOpCase{"PauseWhileInactive", Nothing, &SuperTimer::Pause},
                                           NoOpCase{"PauseWhilePaused", Paused, &SuperTimer::Pause},
                                           NoOpCase{"PauseWhileComplete", Completed, &SuperTimer::Pause},
                                           NoOpCase{"StopWhileInactive", Nothing, &SuperTimer::Stop},
                                           NoOpCase{"UpdateWhileInactive", Nothing, &SuperTimer::Update},
                                           NoOpCase{"UpdateWhilePaused", Paused, &SuperTimer::Update}),
                         [](const ::testing::TestParamInfo<NoOpCase>& info) { return std::string(info.param.Name); });

TEST_F(SuperTimerTest, StopOnACompletedTimerRaisesOnStopAndClearsTheCount) {
  SuperTimer timer = TimerOf(1);
  Record(timer, "T");
  timer.Start();
  Advance(2);
  timer.Update();
  ASSERT_EQ(timer.Status(), Status::Comlete);
  timer.Stop();
  EXPECT_EQ(timer.Status(), Status::Inactive);
  EXPECT_EQ(timer.NumberOfCompletions(), 0);
  EXPECT_FLOAT_EQ(timer.Progress(), 0.0f);
  EXPECT_THAT(Journal, ElementsAre("T:start", "T:complete", "T:stop"));
}

TEST_F(SuperTimerTest, StartRestartsFromAnyState) {
  SuperTimer timer = TimerOf(1, true);
  timer.Start();
  Advance(1.5f);
  timer.Update();
  ASSERT_EQ(timer.NumberOfCompletions(), 1);
  // The timer is active here with one completion and half a second carried over; Start drops both.
  timer.Start();
  EXPECT_EQ(timer.NumberOfCompletions(), 0);
  EXPECT_FLOAT_EQ(timer.Progress(), 0.0f);
  Advance(0.5f);
  timer.Update();
  EXPECT_FLOAT_EQ(timer.Progress(), 0.5f);  // counted from the restart, not from the first start
}

TEST_F(SuperTimerTest, CompletionWithoutItsEventStillCountsAndChangesStatus) {
  SuperTimer timer = TimerOf(1);
  int raised = 0;
  timer.OnComplete.AddListener([&] { ++raised; });
  // The flag silences the event only; counting and the status change go on without it.
  timer.NeedOnComplete = false;
  timer.Start();
  Advance(2);
  timer.Update();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(timer.NumberOfCompletions(), 1);
  EXPECT_EQ(timer.Status(), Status::Comlete);
}

TEST_F(SuperTimerTest, ScaledTimerStandsStillAtTimeScaleZeroAndUnscaledRuns) {
  SuperTimer scaled = TimerOf(1);
  SuperTimer unscaled = TimerOf(1);
  unscaled.UnscaledTime = true;
  scaled.Start();
  unscaled.Start();
  // From here on only unscaled time moves, so the two seconds complete one timer and leave the
  // other at zero.
  Engine::Time::SetScale(0);
  Advance(2);
  scaled.Update();
  unscaled.Update();
  EXPECT_FLOAT_EQ(scaled.Progress(), 0.0f);
  EXPECT_EQ(scaled.Status(), Status::Active);
  EXPECT_EQ(unscaled.Status(), Status::Comlete);

  Engine::Time::SetScale(0.5f);
  Advance(1);
  scaled.Update();
  // One second at scale 0.5 counts as half a second. The two seconds spent at scale zero are not
  // made up later.
  EXPECT_FLOAT_EQ(scaled.Progress(), 0.5f);
}

/// A parent "P" with sub-timers "A" (which has its own sub-timer "A1") and "B".
class SuperTimerTreeTest : public SuperTimerTest {
 public:
  void SetUp() override {
    SuperTimerTest::SetUp();
    Parent = TimerOf(10);
    SuperTimer a = TimerOf(10);
    a.SubTimers.push_back(TimerOf(10));
    // The list stores copies of `a` and the other timer, so the listeners are attached afterwards,
    // to the timers that really sit inside Parent.
    Parent.SubTimers = {a, TimerOf(10)};
    Record(Parent, "P");
    Record(A(), "A");
    Record(A().SubTimers[0], "A1");
    Record(B(), "B");
  }
  // The reference is valid only as long as the SubTimers list is not resized.
  SuperTimer& A() { return Parent.SubTimers[0]; }
  SuperTimer& B() { return Parent.SubTimers[1]; }

  SuperTimer Parent;
};

TEST_F(SuperTimerTreeTest, CommandsReachSubTimersInListOrderBeforeTheParentsEvent) {
  Parent.Start();
  Parent.Pause();
  Parent.Resume();
  Parent.Stop();
  // The order is depth first: A passes each command to A1 before raising its own event, just as P
  // does with A and B.
  EXPECT_THAT(Journal, ElementsAre("A1:start", "A:start", "B:start", "P:start",      //
                                   "A1:pause", "A:pause", "B:pause", "P:pause",      //
                                   "A1:resume", "A:resume", "B:resume", "P:resume",  //
                                   "A1:stop", "A:stop", "B:stop", "P:stop"));
}

TEST_F(SuperTimerTreeTest, SubTimersCompleteBeforeTheParentInUpdate) {
  Parent.Duration = 1;
  A().Duration = 1;
  A().SubTimers[0].Duration = 1;
  B().Duration = 1;
  Parent.Start();
  // Drops the four start events, leaving only what the update raises.
  Journal.clear();
  Advance(2);
  Parent.Update();
  EXPECT_THAT(Journal, ElementsAre("A1:complete", "A:complete", "B:complete", "P:complete"));
}

TEST_F(SuperTimerTreeTest, ParentCompletesInPauseBeforeItsSubTimersPause) {
  Parent.Duration = 1;
  Parent.Start();
  Journal.clear();
  Advance(2);
  Parent.Pause();
  // Unlike in Update, the parent counts its own time first here. Its 2 seconds exceed the duration
  // of 1, and only then are the sub-timers paused, which are far from their 10.
  EXPECT_THAT(Journal, ElementsAre("P:complete", "A1:pause", "A:pause", "B:pause", "P:pause"));
}

TEST_F(SuperTimerTreeTest, PausedParentDoesNotUpdateItsSubTimers) {
  Parent.Start();
  Parent.Pause();
  B().Start();  // running on its own under a paused parent
  Advance(1);
  Parent.Update();
  EXPECT_FLOAT_EQ(B().Progress(), 0.0f);

  // B is already active, so the resume passed down to it does nothing and B keeps counting from
  // its own start: clock 0 to 2 gives 2 of 10.
  Parent.Resume();
  Advance(1);
  Parent.Update();
  EXPECT_FLOAT_EQ(B().Progress(), 0.2f);  // the second that passed while running, out of 10
}

TEST_F(SuperTimerTreeTest, ParentStoppedBySubTimerListenerDoesNotCountThatUpdate) {
  Parent.Duration = 1;
  B().Duration = 1;
  // This runs in the middle of Parent.Update, while the parent is still dealing with its
  // sub-timers.
  B().OnComplete.AddListener([this] { Parent.Stop(); });
  Parent.Start();
  Advance(2);
  Journal.clear();
  Parent.Update();
  EXPECT_EQ(Parent.Status(), Status::Inactive);
  EXPECT_EQ(Parent.NumberOfCompletions(), 0);
  // Only B completes, as A and A1 last 10 seconds. The stop then reaches all four timers, and the
  // parent, no longer active, skips its own 2 seconds, so there is no "P:complete".
  EXPECT_THAT(Journal, ElementsAre("B:complete", "A1:stop", "A:stop", "B:stop", "P:stop"));
}

}  // namespace
