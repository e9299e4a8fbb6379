#pragma once

#include "framework/comparison_rule_base.h"

namespace Orvane {

/// Base of rules that compare a flag with `Value`. Flags have no order: `Less`, `LessOrEqual`, `More`
/// and `MoreOrEqual` are always false.
class ComparisonRuleBool : public ComparisonRuleBase {
 public:
  bool Value = false;

  using ComparisonRuleBase::Evaluate;
  /// Tests `reference` against `Value` by `Condition`; throws Engine::ArgumentOutOfRangeError for a
  /// `Condition` outside its enumeration.
  bool Evaluate(bool reference) const;
};

}  // namespace Orvane
