/*
 * Checks effects that add to or multiply an int, a float or a bool and can be undone again. Tables
 * list type, value, direction and input with the expected result, and a helper runs each row
 * through the common base class. Separate tests cover what does not fit a table: thrown errors,
 * NaN, default values and switched-off effects. The last tests go through the helper functions
 * that change a variable in place.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/errors.h"
#include "framework/property_effect_bool.h"
#include "framework/property_effect_extentions.h"
#include "framework/property_effect_float.h"
#include "framework/property_effect_int.h"

namespace Orvane {
namespace {

using Type = PropertyEffectTypes;

// The effect type must be named by the caller, since it appears only as the return type; `T`
// follows from the value.
template <class Effect, class T>
Effect MakeEffect(Type type, T value, bool applicable = true) {
  Effect effect;
  effect.Applicable = applicable;
  effect.EffectType = type;
  effect.Value = value;
  return effect;
}

// Lets one table hold both operations, so a row can be the reverse of the one before it.
enum class Direction { Apply, Unapply };

// Runs the effect through its base class, as components holding any effect do.
template <class T>
T RunEffect(const PropertyEffect<T>& effect, Direction direction, T input) {
  return direction == Direction::Apply ? effect.Apply(input) : effect.Unapply(input);
}

// Labels anything other than `Add` as multiply, which is enough because the tables using it hold
// just those two types.
std::string Describe(Type type, Direction direction) {
  return std::string(type == Type::Add ? "Add " : "Multiply ") + (direction == Direction::Apply ? "Apply" : "Unapply");
}

struct IntCase {
  Type EffectType;
  int Value;
  Direction Way;
  int Input;
  int Expected;
};

TEST(PropertyEffectIntTest, AddsAndMultipliesWithTwosComplementWrap) {
  // Division truncates toward zero: 22 / 3 gives 7 and 7 / -2 gives -3, so undoing a
  // multiplication is exact only for multiples of the value. Overflow keeps the low 32 bits:
  // INT_MAX * 2 is 2^32 - 2, which reads as -2, and 65536 * 65536 is 2^32, which reads as 0.
  // INT_MIN divided by -1 would be 2^31 and wraps back to INT_MIN; a plain C++ division there is
  // undefined.
  const IntCase cases[] = {
      {Type::Add, 5, Direction::Apply, 7, 12},
      {Type::Add, 5, Direction::Unapply, 12, 7},
      {Type::Add, -3, Direction::Apply, 7, 4},
      {Type::Multiply, 3, Direction::Apply, 7, 21},
      {Type::Multiply, 3, Direction::Unapply, 21, 7},
      {Type::Multiply, 3, Direction::Unapply, 22, 7},
      {Type::Multiply, -2, Direction::Unapply, 7, -3},
      {Type::Multiply, 2, Direction::Unapply, -7, -3},
      {Type::Multiply, 0, Direction::Apply, 7, 0},
      // Overflow wraps around.
      {Type::Add, 1, Direction::Apply, INT_MAX, INT_MIN},
      {Type::Add, 1, Direction::Unapply, INT_MIN, INT_MAX},
      {Type::Add, INT_MIN, Direction::Unapply, 0, INT_MIN},
      {Type::Multiply, 2, Direction::Apply, INT_MAX, -2},
      {Type::Multiply, 65536, Direction::Apply, 65536, 0},
      {Type::Multiply, -1, Direction::Apply, INT_MIN, INT_MIN},
      {Type::Multiply, -1, Direction::Unapply, INT_MIN, INT_MIN},
  };
  for (const IntCase& c : cases) {
    const auto effect = MakeEffect<PropertyEffectInt>(c.EffectType, c.Value);
    EXPECT_EQ(RunEffect(effect, c.Way, c.Input), c.Expected)
        << Describe(c.EffectType, c.Way) << " " << c.Value << " on " << c.Input;
  }
}

// Unlike the float effect, which yields infinity or NaN, an integer has no value to stand for a
// division by zero, so the effect throws.
TEST(PropertyEffectIntTest, UnapplyingMultiplyByZeroThrows) {
  const auto effect = MakeEffect<PropertyEffectInt>(Type::Multiply, 0);
  try {
    effect.Unapply(7);
    FAIL() << "expected a DivideByZeroError";
  } catch (const Engine::DivideByZeroError& error) {
    // The message must name the offending value, so whoever set up the effect can find it.
    EXPECT_NE(std::string(error.what()).find("Value 0"), std::string::npos) << error.what();
  }
}

struct FloatCase {
  Type EffectType;
  float Value;
  Direction Way;
  float Input;
  float Expected;
};

TEST(PropertyEffectFloatTest, FollowsSinglePrecisionArithmetic) {
  constexpr float Infinity = std::numeric_limits<float>::infinity();
  // The finite rows use values that a float holds exactly, so exact comparison is fine. Dividing
  // by zero gives an infinity with the sign of the input, and 1e30 * 1e30 is beyond the float
  // range and becomes infinity.
  const FloatCase cases[] = {
      {Type::Add, 1.5f, Direction::Apply, 2.0f, 3.5f},
      {Type::Add, 1.5f, Direction::Unapply, 3.5f, 2.0f},
      {Type::Multiply, 4.0f, Direction::Apply, 2.5f, 10.0f},
      {Type::Multiply, 4.0f, Direction::Unapply, 10.0f, 2.5f},
      {Type::Multiply, 0.0f, Direction::Unapply, 1.0f, Infinity},
      {Type::Multiply, 0.0f, Direction::Unapply, -1.0f, -Infinity},
      {Type::Multiply, 1e30f, Direction::Apply, 1e30f, Infinity},
  };
  for (const FloatCase& c : cases) {
    const auto effect = MakeEffect<PropertyEffectFloat>(c.EffectType, c.Value);
    EXPECT_EQ(RunEffect(effect, c.Way, c.Input), c.Expected)
        << Describe(c.EffectType, c.Way) << " " << c.Value << " on " << c.Input;
  }
  // Zero divided by zero is NaN, which is unequal even to itself, so it cannot be a row in the
  // table.
  EXPECT_TRUE(std::isnan(MakeEffect<PropertyEffectFloat>(Type::Multiply, 0.0f).Unapply(0.0f)));
}

struct BoolCase {
  Type EffectType;
  bool Value;
  // Results for the inputs false and true.
  bool AppliedToFalse, AppliedToTrue, UnappliedFromFalse, UnappliedFromTrue;
};

TEST(PropertyEffectBoolTest, SwitchesFlagsByTheTruthTable) {
  // Applying `Add` works as a logical or, and applying `Multiply` as a logical and. Undoing `Add
  // true` always gives false and undoing `Multiply false` always gives true, whatever the input;
  // the other two effects leave the flag as it is.
  const BoolCase cases[] = {
      {Type::Add, true, true, true, false, false},
      {Type::Add, false, false, true, false, true},
      {Type::Multiply, true, false, true, false, true},
      {Type::Multiply, false, false, false, true, true},
  };
  for (const BoolCase& c : cases) {
    const auto effect = MakeEffect<PropertyEffectBool>(c.EffectType, c.Value);
    const std::string label =
        std::string(c.EffectType == Type::Add ? "Add " : "Multiply ") + (c.Value ? "true" : "false");
    EXPECT_EQ(RunEffect<bool>(effect, Direction::Apply, false), c.AppliedToFalse) << label;
    EXPECT_EQ(RunEffect<bool>(effect, Direction::Apply, true), c.AppliedToTrue) << label;
    EXPECT_EQ(RunEffect<bool>(effect, Direction::Unapply, false), c.UnappliedFromFalse) << label;
    EXPECT_EQ(RunEffect<bool>(effect, Direction::Unapply, true), c.UnappliedFromTrue) << label;
  }
}

TEST(PropertyEffectBoolTest, UnapplyForgetsAFlagThatWasAlreadyOn) {
  // The flag was on before the effect, but true or true looks the same as false or true, so
  // undoing cannot tell them apart and switches it off.
  const auto effect = MakeEffect<PropertyEffectBool>(Type::Add, true);
  EXPECT_FALSE(effect.Unapply(effect.Apply(true)));
}

TEST(PropertyEffectTest, StartsAsAnInapplicableAddOfZero) {
  // A default effect is harmless twice over: it is not applicable, and adding zero would change
  // nothing anyway.
  const PropertyEffectInt effect;
  EXPECT_FALSE(effect.Applicable);
  EXPECT_EQ(effect.EffectType, Type::Add);
  EXPECT_EQ(effect.Value, 0);
  EXPECT_EQ(PropertyEffectFloat().Value, 0.0f);
  EXPECT_FALSE(PropertyEffectBool().Value);
}

TEST(PropertyEffectTest, InapplicableEffectsChangeNothing) {
  // Not even a type outside the enumeration or a division by zero is looked at.
  for (Type type : {Type::Add, Type::Multiply, static_cast<Type>(5)}) {
    // Were the check for `Applicable` made later, multiply by 0 would throw on undo and type 5
    // would throw in both directions.
    const auto intEffect = MakeEffect<PropertyEffectInt>(type, 0, false);
    EXPECT_EQ(intEffect.Apply(5), 5);
    EXPECT_EQ(intEffect.Unapply(5), 5);
    const auto floatEffect = MakeEffect<PropertyEffectFloat>(type, 0.0f, false);
    EXPECT_EQ(floatEffect.Apply(5.0f), 5.0f);
    EXPECT_EQ(floatEffect.Unapply(5.0f), 5.0f);
    // Undoing an applicable `Add true` would turn true into false, so getting true back shows that
    // the effect was skipped.
    const auto boolEffect = MakeEffect<PropertyEffectBool>(type, true, false);
    EXPECT_TRUE(boolEffect.Apply(true));
    EXPECT_TRUE(boolEffect.Unapply(true));
  }
}

TEST(PropertyEffectTest, TypeOutsideTheEnumerationThrows) {
  // One value just above the enumeration and one just below it. The effect values are not zero, so
  // a division error cannot hide the range error.
  for (Type type : {static_cast<Type>(2), static_cast<Type>(-1)}) {
    const auto intEffect = MakeEffect<PropertyEffectInt>(type, 2);
    EXPECT_THROW(intEffect.Apply(1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(intEffect.Unapply(1), Engine::ArgumentOutOfRangeError);
    const auto floatEffect = MakeEffect<PropertyEffectFloat>(type, 2.0f);
    EXPECT_THROW(floatEffect.Apply(1.0f), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(floatEffect.Unapply(1.0f), Engine::ArgumentOutOfRangeError);
    const auto boolEffect = MakeEffect<PropertyEffectBool>(type, true);
    EXPECT_THROW(boolEffect.Apply(true), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(boolEffect.Unapply(true), Engine::ArgumentOutOfRangeError);
  }
}

TEST(PropertyEffectExtentionsTest, ApplyAndUnapplyReplaceTheTarget) {
  int health = 10;
  const auto doubled = MakeEffect<PropertyEffectInt>(Type::Multiply, 2);
  // Here the target is passed by reference and overwritten: 10 becomes 20, and undoing halves it
  // to 10 again.
  PropertyEffectExtentions::ApplyEffect(health, doubled);
  EXPECT_EQ(health, 20);
  PropertyEffectExtentions::UnapplyEffect(health, doubled);
  EXPECT_EQ(health, 10);

  float speed = 1.5f;
  const auto faster = MakeEffect<PropertyEffectFloat>(Type::Add, 0.5f);
  PropertyEffectExtentions::ApplyEffect(speed, faster);
  EXPECT_EQ(speed, 2.0f);
  PropertyEffectExtentions::UnapplyEffect(speed, faster);
  EXPECT_EQ(speed, 1.5f);

  bool visible = true;
  const auto hidden = MakeEffect<PropertyEffectBool>(Type::Multiply, false);
  PropertyEffectExtentions::ApplyEffect(visible, hidden);
  EXPECT_FALSE(visible);
  PropertyEffectExtentions::UnapplyEffect(visible, hidden);
  // Undoing gives true because of the effect, not because the old value was remembered; a flag
  // that began as false would end up true as well.
  EXPECT_TRUE(visible);
}

TEST(PropertyEffectExtentionsTest, TargetKeepsItsValueWhenTheEffectThrows) {
  int target = 7;
  // The result must be computed before the target is written, so an error leaves the variable as
  // it was.
  EXPECT_THROW(PropertyEffectExtentions::UnapplyEffect(target, MakeEffect<PropertyEffectInt>(Type::Multiply, 0)),
               Engine::DivideByZeroError);
  EXPECT_EQ(target, 7);
  float floatTarget = 7.0f;
  EXPECT_THROW(
      PropertyEffectExtentions::ApplyEffect(floatTarget, MakeEffect<PropertyEffectFloat>(static_cast<Type>(3), 1.0f)),
      Engine::ArgumentOutOfRangeError);
  EXPECT_EQ(floatTarget, 7.0f);
}

}  // namespace
}  // namespace Orvane
