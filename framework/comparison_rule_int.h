#pragma once

#include "framework/comparison_rule_base.h"

namespace Orvane {

/// Base of rules that compare a 32-bit integer with `Value`.
class ComparisonRuleInt : public ComparisonRuleBase {
 public:
  int Value = 0;

  using ComparisonRuleBase::Evaluate;
  /// Tests `reference` against `Value` by `Condition`; throws Engine::ArgumentOutOfRangeError for a
  /// `Condition` outside its enumeration.
  bool Evaluate(int reference) const;
};

}  // namespace Orvane
