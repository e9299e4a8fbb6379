/*
 * Applies and removes integer effects through helpers that give overflow a defined result, which
 * plain signed arithmetic would not. Removing an addition is exact even after a wrap, while
 * removing a multiplication can lose the original value.
 */
#include "framework/property_effect_int.h"

#include <climits>
#include <cstdint>

namespace Orvane {
namespace {

// 32-bit arithmetic wraps: the work is done unsigned, and the conversion back is modular.
int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int WrappingSubtract(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
int WrappingMultiply(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

int WrappingDivide(int a, int b) {
  // Must come before the division, because integer division by zero is undefined in C++ and raises
  // no exception by itself.
  if (b == 0) {
    throw Engine::DivideByZeroError(
        "A Multiply property effect with Value 0 cannot be unapplied (integer division by zero).");
  }
  // The one quotient that does not fit wraps around to itself.
  if (a == INT_MIN && b == -1) return INT_MIN;
  return a / b;
}

}  // namespace

int PropertyEffectInt::Apply(int initialValue) const {
  if (!Applicable) return initialValue;
  switch (EffectType) {
    case PropertyEffectTypes::Add:
      return WrappingAdd(initialValue, Value);
    case PropertyEffectTypes::Multiply:
      return WrappingMultiply(initialValue, Value);
  }
  ThrowUnknownEffectType();
}

int PropertyEffectInt::Unapply(int initialValue) const {
  if (!Applicable) return initialValue;
  switch (EffectType) {
    case PropertyEffectTypes::Add:
      // Exact even after a wrap: INT_MAX plus 1 became INT_MIN, and INT_MIN minus 1 is INT_MAX
      // again.
      return WrappingSubtract(initialValue, Value);
    case PropertyEffectTypes::Multiply:
      // Exact only if the product did not wrap: 65536 times 65536 wraps to 0, which divides back
      // to 0.
      return WrappingDivide(initialValue, Value);
  }
  ThrowUnknownEffectType();
}

}  // namespace Orvane
