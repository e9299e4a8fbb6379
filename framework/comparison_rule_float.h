#pragma once

#include "framework/comparison_rule_base.h"

namespace Orvane {

/// Base of rules that compare a 32-bit float with `Value`. `Equals` is exact and counts NaN as equal
/// to NaN (`NotEqual` is its negation); the ordering conditions are false whenever NaN is involved.
class ComparisonRuleFloat : public ComparisonRuleBase {
 public:
  float Value = 0.0f;

  using ComparisonRuleBase::Evaluate;
  /// Tests `reference` against `Value` by `Condition`; throws Engine::ArgumentOutOfRangeError for a
  /// `Condition` outside its enumeration.
  bool Evaluate(float reference) const;
};

}  // namespace Orvane
