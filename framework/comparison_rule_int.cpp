/*
 * Tests an integer with the reference on the left: Less with Value 5 is true for 4 and false for
 * 5.
 */
#include "framework/comparison_rule_int.h"

namespace Orvane {

bool ComparisonRuleInt::Evaluate(int reference) const {
  switch (Condition) {
    case ComparisonCondition::Equals:
      return reference == Value;
    case ComparisonCondition::NotEqual:
      return reference != Value;
    case ComparisonCondition::Less:
      return reference < Value;
    case ComparisonCondition::LessOrEqual:
      return reference <= Value;
    case ComparisonCondition::More:
      return reference > Value;
    case ComparisonCondition::MoreOrEqual:
      return reference >= Value;
  }
  // Every named condition has returned by now.
  ThrowUnknownCondition();
}

}  // namespace Orvane
