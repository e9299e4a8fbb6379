/*
 * Checks weighted random selection from a set, with entries that are always included and empty
 * values that count as none. Results that do not depend on chance are compared exactly; weighted
 * ones are measured as shares over many draws from a fixed seed. For the edges of a single draw,
 * the generator state is set so that the next draw lands on the lowest or highest end. The
 * generator is global, so the fixture saves its state before each test and restores it afterwards.
 */
#include "framework/randomised_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace Orvane {
namespace {

using Engine::Random;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Values are optional names: an empty optional is "none".
using Name = std::optional<std::string>;
using Set = RandomisedSet<Name>;
using Entry = RandomisedSetEntry<Name>;
using Mode = RandomValueSelectionMode;

const Name None = std::nullopt;

Entry Weighted(Name value, float weight) { return Entry{.Value = std::move(value), .Always = false, .Weight = weight}; }
// The weight of 0 has no effect, since entries marked `Always` stay out of the draw.
Entry Always(Name value) { return Entry{.Value = std::move(value), .Always = true, .Weight = 0.0f}; }

// The next float draw lands exactly on the lower or the upper end of its range: the next raw
// output of these generator states is 0 and 0xFFFFFFFF.
void NextDrawAtLowestEnd() { Random::SetState(Random::State{0}); }
void NextDrawAtHighestEnd() { Random::SetState(Random::State{0xFFFFC000ull << 27}); }

class RandomisedSetTest : public testing::Test {
 protected:
  void SetUp() override {
    _saved = Random::GetState();
    // A fixed seed makes the measured shares the same on each run, so a share test cannot fail now
    // and then by chance.
    Random::Seed(7031);
  }
  void TearDown() override { Random::SetState(_saved); }

  // How often `predicate` holds for a selection, over `Draws` selections.
  template <class Predicate>
  static double Share(const Set& set, Predicate predicate) {
    int hits = 0;
    for (int draw = 0; draw < Draws; ++draw) {
      if (predicate(set.SelectRandomValues())) ++hits;
    }
    return static_cast<double>(hits) / Draws;
  }

  // For a share of 0.25 the standard error over 4000 draws is about 0.007, so the tolerance of
  // 0.03 leaves more than four times that.
  static constexpr int Draws = 4000;
  static constexpr double Tolerance = 0.03;

 private:
  Random::State _saved;
};

struct FixedSelectionCase {
  const char* Label;
  Set Input;
  std::vector<Name> Expected;
};

// Selections whose outcome does not depend on the draws; each is made many times.
TEST_F(RandomisedSetTest, SelectionsThatDoNotDependOnTheDraw) {
  // Entries marked `Always` come first in the result and keep even a none, while a drawn none adds
  // nothing. In `DrawnNoneStillUsesARound` the two rounds take the none and B in either order, so
  // only B remains. With all weights at zero the draw is 0, which the first entry already covers.
  // In mode `Every` nothing is drawn, so zero weights and the `Always` mark make no difference.
  const FixedSelectionCase cases[] = {
      {"EverySkipsNone", {Mode::Every, 0, {Weighted("A", 1), Weighted(None, 1), Weighted("B", 1)}}, {"A", "B"}},
      {"EveryIgnoresAlwaysAndWeight", {Mode::Every, 0, {Always("A"), Weighted("B", 0)}}, {"A", "B"}},
      {"RepeatsDrawTheOnlyCandidateEachRound", {Mode::SeveralWithRepeats, 3, {Weighted("B", 1)}}, {"B", "B", "B"}},
      {"ZeroRoundsDrawNothing", {Mode::SeveralWithRepeats, 0, {Weighted("B", 1)}}, {}},
      {"NegativeRoundsDrawNothing", {Mode::SeveralWithNoRepeats, -2, {Weighted("B", 1)}}, {}},
      {"AlwaysValuesComeFirst", {Mode::Single, 0, {Weighted("B", 1), Always("A")}}, {"A", "B"}},
      {"AlwaysKeepsNone", {Mode::Single, 0, {Always(None), Weighted("B", 1)}}, {None, "B"}},
      {"AllZeroWeightsDrawTheFirst", {Mode::Single, 0, {Weighted("A", 0), Weighted("B", 0), Weighted("C", 0)}}, {"A"}},
      {"DrawnNoneAddsNothing", {Mode::Single, 0, {Weighted(None, 1)}}, {}},
      {"DrawnNoneStillUsesARound", {Mode::SeveralWithNoRepeats, 2, {Weighted(None, 1), Weighted("B", 1)}}, {"B"}},
      {"OnlyAlwaysEntriesNeedNoValidMode", {static_cast<Mode>(9), 1, {Always("A")}}, {"A"}},
  };
  for (const FixedSelectionCase& c : cases) {
    // Repeated because a single pass could match by luck if the outcome did depend on the draw.
    for (int repeat = 0; repeat < 20; ++repeat) {
      EXPECT_EQ(c.Input.SelectRandomValues(), c.Expected) << c.Label;
    }
  }
}

TEST_F(RandomisedSetTest, EmptySetSelectsNothingInEveryMode) {
  for (Mode mode :
       {Mode::Single, Mode::Every, Mode::SeveralWithRepeats, Mode::SeveralWithNoRepeats, static_cast<Mode>(7)}) {
    // Even an invalid mode is accepted here, since with no entries there is nothing to draw.
    const Set set{mode, 3, {}};
    EXPECT_TRUE(set.SelectRandomValues().empty()) << static_cast<int>(mode);
  }
}

TEST_F(RandomisedSetTest, ModeOutsideTheEnumerationIsRefusedWhenThereIsAnythingToDraw) {
  // The weighted B is what triggers the error; with only the `Always` entry the mode would not
  // matter.
  const Set set{static_cast<Mode>(4), 1, {Always("A"), Weighted("B", 1)}};
  try {
    set.SelectRandomValues();
    FAIL() << "expected an exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Unexpected behaviour during selection from RandomisedSet");
  }
}

TEST_F(RandomisedSetTest, SingleDrawFollowsTheWeights) {
  const Set set{Mode::Single, 0, {Always("A"), Weighted("B", 1), Weighted("C", 3)}};
  const std::vector<Name> withB{"A", "B"};
  const std::vector<Name> withC{"A", "C"};
  // Checks that each result is A followed by exactly one of B and C; a share of 1.0 allows no
  // exception.
  EXPECT_EQ(Share(set, [&](const std::vector<Name>& r) { return r == withB || r == withC; }), 1.0);
  // B holds 1 of the total weight 4; the `Always` entry A takes no part in it.
  EXPECT_NEAR(Share(set, [&](const std::vector<Name>& r) { return r == withB; }), 0.25, Tolerance);
}

TEST_F(RandomisedSetTest, RepeatsDrawEachRoundFromAllCandidates) {
  const Set set{Mode::SeveralWithRepeats, 2, {Weighted("A", 1), Weighted("B", 3)}};
  const std::vector<Name> twiceA{"A", "A"};
  // Rounds are independent: A has 1 of 4 each time, so twice A comes to 0.25 * 0.25 = 0.0625.
  EXPECT_NEAR(Share(set, [&](const std::vector<Name>& r) { return r == twiceA; }), 0.25 * 0.25, Tolerance);
  EXPECT_NEAR(Share(set, [](const std::vector<Name>& r) { return r.size() == 2 && r[1] == "B"; }), 0.75, Tolerance);
}

TEST_F(RandomisedSetTest, NoRepeatsDrawsEveryCandidateOnceInWeightedOrder) {
  // Five rounds are asked for but there are three candidates, so drawing ends when they run out.
  // Weights add up to 10, so the shares for the first place can be read off directly.
  const Set set{Mode::SeveralWithNoRepeats, 5, {Weighted("A", 1), Weighted("B", 2), Weighted("C", 7)}};
  for (int draw = 0; draw < 200; ++draw) {
    EXPECT_THAT(set.SelectRandomValues(), UnorderedElementsAre("A", "B", "C"));
  }
  // Returns a predicate for `Share`; it copies the name pointer, so it stays usable after this
  // call ends.
  const auto firstIs = [](const char* name) { return [=](const std::vector<Name>& r) { return r.at(0) == name; }; };
  EXPECT_NEAR(Share(set, firstIs("A")), 0.1, Tolerance);
  EXPECT_NEAR(Share(set, firstIs("B")), 0.2, Tolerance);
  EXPECT_NEAR(Share(set, firstIs("C")), 0.7, Tolerance);
  // After C (weight 7 of 10) is gone, B has 2 of the remaining 3.
  const auto startsCB = [](const std::vector<Name>& r) { return r.at(0) == "C" && r.at(1) == "B"; };
  EXPECT_NEAR(Share(set, startsCB), 0.7 * 2.0 / 3.0, Tolerance);
}

TEST_F(RandomisedSetTest, NoRepeatsRemovesOnlyOneOfEqualEntries) {
  // Removing by value would take both A entries at once, and a result of twice A could never
  // occur.
  const Set set{Mode::SeveralWithNoRepeats, 2, {Weighted("A", 1), Weighted("A", 1), Weighted("B", 1)}};
  const std::vector<Name> twiceA{"A", "A"};
  // 1/3 of the first draws take B; otherwise the remaining A and B are equally likely.
  EXPECT_NEAR(Share(set, [&](const std::vector<Name>& r) { return r == twiceA; }), 2.0 / 3.0 * 0.5, Tolerance);
}

TEST_F(RandomisedSetTest, DrawnNoneCountsAsARound) {
  // The none holds 3 of the total weight 4 and uses up the single round, so the result is empty in
  // 0.75 of the draws instead of moving on to B.
  const Set set{Mode::SeveralWithNoRepeats, 1, {Weighted(None, 3), Weighted("B", 1)}};
  EXPECT_NEAR(Share(set, [](const std::vector<Name>& r) { return r.empty(); }), 0.75, Tolerance);
}

TEST_F(RandomisedSetTest, SameSeedGivesTheSameSelections) {
  const Set set{Mode::SeveralWithRepeats, 4, {Weighted("A", 1), Weighted("B", 2), Weighted("C", 3)}};
  const auto run = [&] {
    // Seeds again at the start of each run, so both runs begin from the same generator state.
    Random::Seed(99);
    std::vector<std::vector<Name>> selections;
    for (int draw = 0; draw < 50; ++draw) selections.push_back(set.SelectRandomValues());
    return selections;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(RandomisedSetTest, DrawEndsReachTheirBounds) {
  NextDrawAtLowestEnd();
  // Confirms the two helpers that the cases below rely on. The upper bound itself can be drawn, so
  // a walk over the weights must cope with a draw equal to their total.
  EXPECT_EQ(Random::Range(0.0f, 0.3f), 0.0f);
  NextDrawAtHighestEnd();
  EXPECT_EQ(Random::Range(0.0f, 0.3f), 0.3f);
}

struct SelectSingleCase {
  const char* Label;
  // Sets the generator state for the case; it has to run right before the selection, which uses up
  // that draw.
  void (*PlaceDraw)();
  std::vector<Entry> Entries;
  Name Expected;
};

TEST_F(RandomisedSetTest, SelectSingleWalksTheWeights) {
  // The walk takes each weight off the draw until an entry covers what is left. For weights 1 and
  // 1 the highest draw is 2: after A there is 1 left, which B just covers. For weights 1 and 0 the
  // draw is 1, which A covers, so the zero weight behind it is not reached.
  const SelectSingleCase cases[] = {
      {"LowestDrawTakesALeadingZeroWeight", NextDrawAtLowestEnd, {Weighted("A", 0), Weighted("B", 1)}, "A"},
      {"LowestDrawTakesTheFirstWeighted", NextDrawAtLowestEnd, {Weighted("A", 2), Weighted("B", 1)}, "A"},
      {"HighestDrawSkipsATrailingZeroWeight", NextDrawAtHighestEnd, {Weighted("A", 1), Weighted("B", 0)}, "A"},
      {"HighestDrawTakesTheLast", NextDrawAtHighestEnd, {Weighted("A", 1), Weighted("B", 1)}, "B"},
      // 0.1f three times sums to more than the walk takes off again: the draw of the total would
      // walk past the end and goes to the last entry with a weight.
      {"RoundingPastTheEndTakesTheLastWeighted",
       NextDrawAtHighestEnd,
       {Weighted("A", 0.1f), Weighted("B", 0.1f), Weighted("C", 0.1f), Weighted("D", 0)},
       "C"},
      {"RoundingPastTheEndWithManyEntries",
       NextDrawAtHighestEnd,
       {Weighted("A", 0.1f), Weighted("B", 0.1f), Weighted("C", 0.1f), Weighted("D", 0.1f), Weighted("E", 0.1f),
        Weighted("F", 0.1f), Weighted("G", 0.1f), Weighted("H", 0.1f), Weighted("I", 0.1f), Weighted("J", 0.1f)},
       "J"},
  };
  for (const SelectSingleCase& c : cases) {
    c.PlaceDraw();
    // Starts as none, so if the selection throws, the comparison below fails as well instead of
    // seeing the previous case's value.
    Name selected;
    EXPECT_NO_THROW(selected = Set::SelectSingle(c.Entries).Value) << c.Label;
    EXPECT_EQ(selected, c.Expected) << c.Label;
  }
}

TEST_F(RandomisedSetTest, ThreeTenthsOverrunTheWalk) {
  // Why the rounding cases above reach the end of the walk: the remainder after the last step is above 0.
  const float step = 0.1f;
  // Summed and subtracted step by step, because the rounding depends on the order of the
  // operations.
  const float total = step + step + step;
  EXPECT_GT(total - step - step - step, 0.0f);
}

TEST_F(RandomisedSetTest, SelectSingleRefusesWhenNoEntryCanBeDrawn) {
  // An empty list and a lone negative weight: neither offers an entry that even the fallback to
  // the last weighted one could take.
  const std::vector<std::vector<Entry>> hopeless{{}, {Weighted("A", -1)}};
  for (const std::vector<Entry>& entries : hopeless) {
    // Fixes the draw, so the outcome for the negative weight does not depend on the seed.
    NextDrawAtLowestEnd();
    try {
      Set::SelectSingle(entries);
      ADD_FAILURE() << "expected an exception for " << entries.size() << " entries";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Unexpected behaviour during selection from RandomisedSet");
    }
  }
}

// A minimal engine object, used to test references that can become empty when their target is
// destroyed.
class Clip : public Engine::Object {
 public:
  explicit Clip(std::string name) : Object(std::move(name)) {}
};

TEST_F(RandomisedSetTest, EmptyAndDestroyedReferencesAreNone) {
  Clip a("A");
  Clip gone("Gone");
  Clip b("B");
  // `Always` and `Weight` are left at their defaults, which is fine because mode `Every` ignores
  // both.
  const RandomisedSet<Engine::Ref<Clip>> set{
      Mode::Every, 0, {{.Value = a}, {.Value = gone}, {.Value = nullptr}, {.Value = b}}};
  // Destroyed after the set is built, so whether a reference is none has to be decided at
  // selection time. The variable itself stays in scope; only the engine object counts as
  // destroyed.
  Engine::Object::DestroyImmediately(&gone);
  const std::vector<Engine::Ref<Clip>> selected = set.SelectRandomValues();
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[0].Get(), &a);
  EXPECT_EQ(selected[1].Get(), &b);
}

TEST_F(RandomisedSetTest, NoneMeansAbsentForReferencesPointersAndOptionals) {
  Clip clip("Clip");
  int number = 3;
  EXPECT_FALSE(IsNone(Engine::Ref<Clip>(clip)));
  EXPECT_TRUE(IsNone(Engine::Ref<Clip>()));
  EXPECT_FALSE(IsNone(&number));
  EXPECT_TRUE(IsNone(static_cast<int*>(nullptr)));
  // An optional holding 0 is present: what matters is whether there is a value, not whether it is
  // zero.
  EXPECT_FALSE(IsNone(std::optional<int>(0)));
  EXPECT_TRUE(IsNone(std::optional<int>()));
  // A type that cannot be absent is not none, even at 0.
  EXPECT_FALSE(IsNone(0));
}

}  // namespace
}  // namespace Orvane
