/*
 * Checks ContentReader, which walks parsed JSON by field and index and turns values into checked
 * types. A reader knows its file and the path that led to it, so a fault can name the exact place,
 * what was expected there and what was found. One test compares whole messages, so any change of
 * wording shows up here. The other reads valid values, including both ends of the int range.
 */
#include "framework/content_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Orvane::ContentReader;

// Returns the fault's message, or the word "read" if nothing was thrown. No message looks like
// that, so a case that fails to raise its fault shows up as a plain mismatch. Other exception
// types pass through and fail the test.
std::string FaultOf(const std::string& text, const std::function<void(const ContentReader&)>& read) {
  const Engine::Json json = Engine::Json::parse(text);
  try {
    read(ContentReader(json, "data.json"));
  } catch (const Orvane::ContentError& error) {
    return error.what();
  }
  return "read";
}

TEST(ContentReaderTest, FaultsNameTheFileTheKeyPathAndTheValueAsWritten) {
  // Paths join fields with dots and add indexes in brackets, as in A.B[2].C. The two large numbers
  // lie one step outside the int range and must be reported unchanged, not wrapped. The last case
  // shows that a long value is cut short with an ellipsis.
  const struct {
    const char* Text;
    std::function<void(const ContentReader&)> Read;
    const char* Message;
  } cases[] = {
      {R"([])", [](const ContentReader& file) { file.Field("A"); },
       "data.json: the file must be an object of fields, not []"},
      {R"({"A":{"B":[1,2,{"C":"x"}]}})",
       [](const ContentReader& file) { file.Field("A").Field("B").Items()[2].Field("C").WholeNumber(0, 9); },
       R"(data.json: A.B[2].C must be a whole number from 0 to 9, not "x")"},
      {R"([{"C":1}])", [](const ContentReader& file) { file.Items()[0].Field("D"); },
       R"(data.json: [0] has no field "D")"},
      {R"({"N":2147483648})", [](const ContentReader& file) { file.Field("N").WholeNumber(); },
       "data.json: N must be a whole number from -2147483648 to 2147483647, not 2147483648"},
      {R"({"N":-2147483649})", [](const ContentReader& file) { file.Field("N").WholeNumber(); },
       "data.json: N must be a whole number from -2147483648 to 2147483647, not -2147483649"},
      {R"({"N":1.5})", [](const ContentReader& file) { file.Field("N").Number(0, 1); },
       "data.json: N must be a number from 0 to 1, not 1.5"},
      {R"({"L":[]})", [](const ContentReader& file) { file.Field("L").Items(2); },
       "data.json: L must hold at least 2 entries, not 0"},
      {R"({"T":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})",
       [](const ContentReader& file) { file.Field("T").Flag(); },
       R"(data.json: T must be true or false, not "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…)"},
  };
  for (const auto& test : cases) EXPECT_EQ(FaultOf(test.Text, test.Read), test.Message) << test.Text;
}

TEST(ContentReaderTest, ValuesInRangeReadAsWritten) {
  const Engine::Json json = Engine::Json::parse(R"({"Max":2147483647,"Min":-2147483648,"F":0.25,"On":true,
    "Name":"Tower","Colour":[0,0.5,1,1]})");
  const ContentReader file(json, "data.json");
  EXPECT_EQ(file.Field("Max").WholeNumber(), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int, so putting a minus before
  // it would give a wider type.
  EXPECT_EQ(file.Field("Min").WholeNumber(), -2147483647 - 1);
  EXPECT_FLOAT_EQ(file.Field("F").Number(0, 1), 0.25f);
  EXPECT_TRUE(file.Field("On").Flag());
  EXPECT_EQ(file.Field("Name").Text(), "Tower");
  // Green is the second of the four numbers, and its value differs from its neighbours, so a
  // shifted order would be noticed.
  EXPECT_FLOAT_EQ(file.Field("Colour").Colour().g, 0.5f);
  EXPECT_TRUE(file.HasField("F"));
  EXPECT_FALSE(file.HasField("G"));
}

}  // namespace
