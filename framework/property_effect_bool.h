#pragma once

#include "framework/property_effect.h"

namespace Orvane {

/// Switches a flag: `Add` turns it on (OR) and off again (AND NOT); `Multiply` masks it (AND) and
/// unmasks it (OR NOT). Unapply does not remember the flag's earlier state: a flag that was
/// already on is off after an `Add true` effect is applied and unapplied.
class PropertyEffectBool final : public PropertyEffect<bool> {
 public:
  bool Apply(bool initialValue) const override;
  bool Unapply(bool initialValue) const override;
};

}  // namespace Orvane
