/*
 * Tests a float by Condition, with both equality conditions going through SameValue so that they
 * stay exact opposites.
 */
#include "framework/comparison_rule_float.h"

#include <cmath>

namespace Orvane {
namespace {

// The second test is needed because NaN == NaN is false; 0.0 and -0.0 already match by ==.
bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

bool ComparisonRuleFloat::Evaluate(float reference) const {
  switch (Condition) {
    case ComparisonCondition::Equals:
      return SameValue(reference, Value);
    case ComparisonCondition::NotEqual:
      return !SameValue(reference, Value);
    case ComparisonCondition::Less:
      return reference < Value;
    case ComparisonCondition::LessOrEqual:
      return reference <= Value;
    case ComparisonCondition::More:
      return reference > Value;
    case ComparisonCondition::MoreOrEqual:
      return reference >= Value;
  }
  ThrowUnknownCondition();
}

}  // namespace Orvane
