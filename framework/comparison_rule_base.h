#pragma once

#include <cstdint>
#include <string>

#include "engine/core/errors.h"

namespace Orvane {

/// A condition such as "less than 5" that content sets up to test a value against. Concrete rules
/// know their own subject and answer `Evaluate()`; the typed rules below supply the comparison.
class ComparisonRuleBase {
 public:
  /// The test of a reference (on the left) against the rule's value.
  enum class ComparisonCondition : std::int32_t {
    Equals = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    More = 4,
    MoreOrEqual = 5,
  };

  ComparisonCondition Condition = ComparisonCondition::Equals;

  virtual ~ComparisonRuleBase() = default;

  /// Tests the rule's own subject.
  virtual bool Evaluate() const = 0;

 protected:
  ComparisonRuleBase() = default;
  ComparisonRuleBase(const ComparisonRuleBase&) = default;
  ComparisonRuleBase& operator=(const ComparisonRuleBase&) = default;

  [[noreturn]] void ThrowUnknownCondition() const {
    throw Engine::ArgumentOutOfRangeError("Condition " + std::to_string(static_cast<int>(Condition)) +
                                          " is not a ComparisonCondition value.");
  }
};

}  // namespace Orvane
