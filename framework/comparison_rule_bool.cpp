/*
 * Tests a flag by a switch on Condition, in which the four ordering conditions share one result.
 */
#include "framework/comparison_rule_bool.h"

namespace Orvane {

bool ComparisonRuleBool::Evaluate(bool reference) const {
  switch (Condition) {
    case ComparisonCondition::Equals:
      return reference == Value;
    case ComparisonCondition::NotEqual:
      return reference != Value;
    case ComparisonCondition::Less:
    case ComparisonCondition::LessOrEqual:
    case ComparisonCondition::More:
    case ComparisonCondition::MoreOrEqual:
      return false;
  }
  // Reached only for a number outside the enumeration, such as 6.
  ThrowUnknownCondition();
}

}  // namespace Orvane
