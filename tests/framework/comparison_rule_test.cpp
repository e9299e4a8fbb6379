/*
 * Checks the int, float and bool comparison rules, which hold a condition and a value and test a
 * reference against them. A small template gives each rule a concrete subject, since the rules
 * themselves leave open what is compared. The ordered types share one table of expected results,
 * while NaN, flags and conditions outside the enumeration have tests of their own. The reference
 * is always the left operand, so Less with value 5 means reference < 5.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/errors.h"
#include "framework/comparison_rule_bool.h"
#include "framework/comparison_rule_float.h"
#include "framework/comparison_rule_int.h"

namespace Orvane {
namespace {

using Condition = ComparisonRuleBase::ComparisonCondition;

// Concrete rules know their subject; these test ones hold it as a field.
template <class Rule, class T>
class SubjectRule final : public Rule {
 public:
  using Rule::Evaluate;
  T Subject{};
  // Overriding the version without arguments would hide the one that takes a reference, so the
  // class also brings that one back by a using declaration. Tests call both.
  bool Evaluate() const override { return Rule::Evaluate(Subject); }
};

using IntRule = SubjectRule<ComparisonRuleInt, int>;
using FloatRule = SubjectRule<ComparisonRuleFloat, float>;
using BoolRule = SubjectRule<ComparisonRuleBool, bool>;

// Rule is named by the caller and T is deduced, so the value should have the rule's own type, such
// as 2.5f for a float rule.
template <class Rule, class T>
Rule MakeRule(Condition condition, T value) {
  Rule rule;
  rule.Condition = condition;
  rule.Value = value;
  return rule;
}

// Expected results for a reference below, equal to and above the rule's value, per condition.
struct OrderingCase {
  Condition Test;
  bool Below, Equal, Above;
};

// A row reads as the results for a smaller, an equal and a larger reference. LessOrEqual, for
// example, is true, true, false. Swapped operands would exchange the first and last columns and
// fail the four ordering rows.
constexpr OrderingCase OrderingCases[] = {
    {Condition::Equals, false, true, false}, {Condition::NotEqual, true, false, true},
    {Condition::Less, true, false, false},   {Condition::LessOrEqual, true, true, false},
    {Condition::More, false, false, true},   {Condition::MoreOrEqual, false, true, true},
};

TEST(ComparisonRuleIntTest, ComparesTheReferenceOnTheLeft) {
  for (const OrderingCase& c : OrderingCases) {
    const auto rule = MakeRule<IntRule>(c.Test, 5);
    // The condition's number is added to the failure text because the loop would otherwise not
    // show which row failed.
    EXPECT_EQ(rule.Evaluate(4), c.Below) << static_cast<int>(c.Test);
    EXPECT_EQ(rule.Evaluate(5), c.Equal) << static_cast<int>(c.Test);
    EXPECT_EQ(rule.Evaluate(6), c.Above) << static_cast<int>(c.Test);
  }
}

TEST(ComparisonRuleFloatTest, ComparesTheReferenceOnTheLeft) {
  for (const OrderingCase& c : OrderingCases) {
    const auto rule = MakeRule<FloatRule>(c.Test, 2.5f);
    EXPECT_EQ(rule.Evaluate(2.4f), c.Below) << static_cast<int>(c.Test);
    // 2.5 has an exact float form, so the equal case does not depend on rounding, and 2.4 and 2.6
    // lie clearly on either side.
    EXPECT_EQ(rule.Evaluate(2.5f), c.Equal) << static_cast<int>(c.Test);
    EXPECT_EQ(rule.Evaluate(2.6f), c.Above) << static_cast<int>(c.Test);
  }
}

TEST(ComparisonRuleFloatTest, EqualityIsExactAndCountsNaNAsEqual) {
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  const auto equals = [](float value, float reference) {
    return MakeRule<FloatRule>(Condition::Equals, value).Evaluate(reference);
  };
  const auto notEqual = [](float value, float reference) {
    return MakeRule<FloatRule>(Condition::NotEqual, value).Evaluate(reference);
  };
  // Two NaNs count as equal, unlike with the == operator, so a plain == inside the rule would fail
  // here.
  EXPECT_TRUE(equals(NaN, NaN));
  EXPECT_FALSE(notEqual(NaN, NaN));
  EXPECT_FALSE(equals(NaN, 1.0f));
  EXPECT_FALSE(equals(1.0f, NaN));
  EXPECT_TRUE(notEqual(1.0f, NaN));
  // Zeros of different sign are equal, so comparing the bits would be wrong.
  EXPECT_TRUE(equals(0.0f, -0.0f));
  // The reference is the next float above 1.0, which shows that equality allows no tolerance.
  EXPECT_FALSE(equals(1.0f, 1.0f + std::numeric_limits<float>::epsilon()));
}

TEST(ComparisonRuleFloatTest, OrderingWithNaNIsAlwaysFalse) {
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  // LessOrEqual and MoreOrEqual belong here too: they must not be built as the negation of More
  // and Less, which would turn true as soon as one side is NaN.
  for (Condition condition : {Condition::Less, Condition::LessOrEqual, Condition::More, Condition::MoreOrEqual}) {
    EXPECT_FALSE(MakeRule<FloatRule>(condition, NaN).Evaluate(1.0f)) << static_cast<int>(condition);
    EXPECT_FALSE(MakeRule<FloatRule>(condition, 1.0f).Evaluate(NaN)) << static_cast<int>(condition);
  }
}

TEST(ComparisonRuleBoolTest, FlagsAreEqualOrNotAndHaveNoOrder) {
  for (bool value : {false, true}) {
    for (bool reference : {false, true}) {
      EXPECT_EQ(MakeRule<BoolRule>(Condition::Equals, value).Evaluate(reference), reference == value);
      EXPECT_EQ(MakeRule<BoolRule>(Condition::NotEqual, value).Evaluate(reference), reference != value);
      for (Condition condition : {Condition::Less, Condition::LessOrEqual, Condition::More, Condition::MoreOrEqual}) {
        // Even LessOrEqual with two equal flags is false, so the ordering conditions must not fall
        // back on equality.
        EXPECT_FALSE(MakeRule<BoolRule>(condition, value).Evaluate(reference))
            << static_cast<int>(condition) << " " << value << " " << reference;
      }
    }
  }
}

TEST(ComparisonRuleTest, ConcreteRulesTestTheirOwnSubject) {
  auto rule = MakeRule<IntRule>(Condition::Less, 5);
  // Callers may know a rule just by its base type. The call through this reference has to reach
  // the concrete rule and read the subject as it is at that moment, first 3 and then 5.
  const ComparisonRuleBase& asBase = rule;
  rule.Subject = 3;
  EXPECT_TRUE(asBase.Evaluate());
  rule.Subject = 5;
  EXPECT_FALSE(asBase.Evaluate());
}

TEST(ComparisonRuleTest, ConditionOutsideTheEnumerationThrows) {
  for (Condition condition : {static_cast<Condition>(6), static_cast<Condition>(-1)}) {
    // A bad condition must raise an error and not pass for a comparison that failed. The operands
    // are equal, so the result cannot be blamed on them.
    EXPECT_THROW(MakeRule<IntRule>(condition, 1).Evaluate(1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(MakeRule<FloatRule>(condition, 1.0f).Evaluate(1.0f), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(MakeRule<BoolRule>(condition, true).Evaluate(true), Engine::ArgumentOutOfRangeError);
  }
}

// A rule nobody has set up is well defined: it asks whether the reference equals zero, or false
// for a flag.
TEST(ComparisonRuleTest, StartsAsEqualsZero) {
  EXPECT_EQ(IntRule().Condition, Condition::Equals);
  EXPECT_EQ(IntRule().Value, 0);
  EXPECT_EQ(FloatRule().Value, 0.0f);
  EXPECT_FALSE(BoolRule().Value);
}

}  // namespace
}  // namespace Orvane
