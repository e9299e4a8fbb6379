#pragma once

#include <string>

#include "engine/core/errors.h"
#include "framework/property_effect_types.h"

namespace Orvane {

/// A reversible modifier of a property: `Apply` puts the effect on a value, `Unapply` takes it
/// off again. An effect that is not `Applicable` leaves every value unchanged. An `EffectType`
/// outside its enumeration makes both throw Engine::ArgumentOutOfRangeError.
template <class T>
class PropertyEffect {
 public:
  bool Applicable = false;
  PropertyEffectTypes EffectType = PropertyEffectTypes::Add;
  T Value{};

  virtual ~PropertyEffect() = default;

  virtual T Apply(T initialValue) const = 0;
  virtual T Unapply(T initialValue) const = 0;

 protected:
  PropertyEffect() = default;
  PropertyEffect(const PropertyEffect&) = default;
  PropertyEffect& operator=(const PropertyEffect&) = default;

  [[noreturn]] void ThrowUnknownEffectType() const {
    throw Engine::ArgumentOutOfRangeError("EffectType " + std::to_string(static_cast<int>(EffectType)) +
                                          " is not a PropertyEffectTypes value.");
  }
};

}  // namespace Orvane
