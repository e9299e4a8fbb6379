/*
 * Tests the helpers that validate JSON fields and copy them into variables. A check gives back a
 * problem text, or nothing when the value fits or the key is absent; First picks the earliest
 * problem from a list, and Read overwrites its target only when the key is present. The table test
 * runs every sample value through all the type checks, and the later tests pin down the wording
 * and the reading.
 */
#include "framework/stored_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "framework/input_type.h"

using Orvane::InputType;
using Orvane::StoredValues;

namespace {

// A true flag means that the check of that name accepts the value.
struct CheckCase {
  const char* Value;  // the JSON text stored under "k"
  bool String;
  bool Boolean;
  bool Float;
  bool Int32;
  bool Input;  // an InputType value
};

TEST(StoredValuesTest, EachCheckAcceptsOnlyValuesItsFieldCanHold) {
  // Limits are tested in pairs: 2147483647 fits an int32 and 2147483648 does not, though both pass
  // as floats. 3 is accepted as an InputType, while -1 and 4 are not. 2.0 is refused as an int32
  // although it is whole, so the way the number is written counts.
  const CheckCase cases[] = {
      // value                  string boolean float  int32  input
      {R"("text")", true, false, false, false, false},
      {"true", false, true, false, false, false},
      {"null", false, false, false, false, false},
      {"[1]", false, false, false, false, false},
      {R"({"a":1})", false, false, false, false, false},
      {"3", false, false, true, true, true},
      {"-1", false, false, true, true, false},
      {"4", false, false, true, true, false},
      {"2.5", false, false, true, false, false},
      {"2.0", false, false, true, false, false},
      {"2147483647", false, false, true, true, false},
      {"2147483648", false, false, true, false, false},
      {"-2147483648", false, false, true, true, false},
      {"-2147483649", false, false, true, false, false},
      {"18446744073709551615", false, false, true, false, false},
  };
  for (const CheckCase& c : cases) {
    // Value is pasted in as raw JSON, so 2.0 keeps its decimal point and the string sample brings
    // its own quotes.
    const Engine::Json object = Engine::Json::parse(std::string(R"({"k":)") + c.Value + "}");
    // The checks return a problem, so the negation means "accepted".
    EXPECT_EQ(!StoredValues::CheckString(object, "k"), c.String) << c.Value;
    EXPECT_EQ(!StoredValues::CheckBoolean(object, "k"), c.Boolean) << c.Value;
    EXPECT_EQ(!StoredValues::CheckFloat(object, "k"), c.Float) << c.Value;
    EXPECT_EQ(!StoredValues::CheckInt32(object, "k"), c.Int32) << c.Value;
    EXPECT_EQ(!StoredValues::CheckEnum<InputType>(object, "k"), c.Input) << c.Value;
  }
}

TEST(StoredValuesTest, AFloatMustBeFinite) {
  // Parsing refuses numbers beyond a float; objects made in code can still hold infinities.
  const Engine::Json object = {{"k", std::numeric_limits<float>::infinity()}};

  // JSON has no notation for infinity, and the message shows the value as null.
  EXPECT_EQ(StoredValues::CheckFloat(object, "k"), "k must be a finite number, not null");
}

TEST(StoredValuesTest, AnAbsentKeyPassesEveryCheckButPresence) {
  const Engine::Json object = Engine::Json::object();

  // Absence is reported by CheckPresent alone, so optional keys can go through the type checks
  // unguarded.
  EXPECT_FALSE(StoredValues::First({StoredValues::CheckString(object, "k"), StoredValues::CheckBoolean(object, "k"),
                                    StoredValues::CheckFloat(object, "k"), StoredValues::CheckInt32(object, "k"),
                                    StoredValues::CheckEnum<InputType>(object, "k")}));
  EXPECT_EQ(StoredValues::CheckPresent(object, "k"), "k is missing");
}

TEST(StoredValuesTest, ProblemsNameTheKeyAndTheValueFound) {
  const Engine::Json object = Engine::Json::parse(R"({"a":"loud","b":7,"c":[1]})");

  EXPECT_EQ(StoredValues::CheckFloat(object, "a"), "a must be a finite number, not string");
  EXPECT_EQ(StoredValues::CheckEnum<InputType>(object, "b"), "b must be one of the listed values, not 7");
  // Both c and b are bad here, since 7 is not a boolean either; c wins because it comes earlier in
  // the list.
  EXPECT_EQ(StoredValues::First({StoredValues::CheckString(object, "a"), StoredValues::CheckBoolean(object, "c"),
                                 StoredValues::CheckBoolean(object, "b")}),
            "c must be true or false, not array");
}

TEST(StoredValuesTest, ReadsTakePresentKeysAndLeaveTheRest) {
  const Engine::Json object = Engine::Json::parse(R"({"s":"x","b":false,"f":2,"i":-5,"e":2})");
  // Starting values differ from the stored ones, so a Read that did nothing would be noticed.
  std::string s = "old";
  bool b = true;
  float f = 0;
  std::int32_t i = 0;
  InputType e = InputType::Undefined;
  float untouched = 7;

  StoredValues::Read(object, "s", s);
  StoredValues::Read(object, "b", b);
  StoredValues::Read(object, "f", f);
  StoredValues::Read(object, "i", i);
  StoredValues::Read(object, "e", e);
  StoredValues::Read(object, "missing", untouched);

  EXPECT_EQ(s, "x");
  EXPECT_FALSE(b);
  EXPECT_EQ(f, 2.0f);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(e, InputType::Controller);
  EXPECT_EQ(untouched, 7.0f);
}

}  // namespace
