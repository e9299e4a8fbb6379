/*
 * Tests the matcher that compares vectors coordinate by coordinate. A table of cases runs through
 * one parameterised test for the yes or no answer, and a separate test fixes the wording of the
 * failure text.
 */
#include "support/vector_matchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

using Engine::Vector3;
using TestSupport::Vector3Near;

namespace {

// The matcher stands in for three EXPECT_NEAR in many tests: it must pass and fail exactly as they do.
struct NearCase {
  // Becomes part of the test name, so it must be unique in the table and made of letters and
  // digits.
  const char* Name;
  Vector3 Actual;
  Vector3 Expected;
  float Tolerance;
  bool Near;
};

class Vector3NearTable : public ::testing::TestWithParam<NearCase> {};

TEST_P(Vector3NearTable, MatchesWhenEveryCoordinateIsWithinTheTolerance) {
  const NearCase& c = GetParam();
  // Matches turns the matcher into a plain bool, so a mismatch can be an expected result.
  EXPECT_EQ(::testing::Matches(Vector3Near(c.Expected, c.Tolerance))(c.Actual), c.Near);
}

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// Three offsets of 0.4 pass a tolerance of 0.5 although the vectors are about 0.69 apart, because
// the limit applies per coordinate and not to the distance. An offset equal to the tolerance
// passes. Comparisons with NaN are false, so no tolerance, however large, may accept one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Vector3NearTable,
    ::testing::Values(NearCase{"Equal", {1, 2, 3}, {1, 2, 3}, 0.0f, true},
                      NearCase{"OnTheTolerance", {1.5f, 2, 3}, {1, 2, 3}, 0.5f, true},
                      NearCase{"EachCoordinateJustInside", {1.4f, 2.4f, 3.4f}, {1, 2, 3}, 0.5f, true},
                      NearCase{"XOff", {1.6f, 2, 3}, {1, 2, 3}, 0.5f, false},
                      NearCase{"YOff", {1, 1.4f, 3}, {1, 2, 3}, 0.5f, false},
                      NearCase{"ZOff", {1, 2, 3.6f}, {1, 2, 3}, 0.5f, false},
                      NearCase{"ZeroToleranceNeedsEquality", {1, 2, 3.001f}, {1, 2, 3}, 0.0f, false},
                      NearCase{"NotANumberIsNeverNear", {1, NotANumber, 3}, {1, 2, 3}, 1e9f, false},
                      NearCase{"NotANumberFirstIsNeverNear", {NotANumber, 2, 3}, {1, 2, 3}, 1e9f, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Vector3NearTest, AMissNamesBothVectorsTheDistanceAndTheWorstCoordinate) {
  const ::testing::Matcher<Vector3> near = Vector3Near({1, 2, 3}, 0.25f);
  ::testing::StringMatchResultListener explanation;
  EXPECT_FALSE(near.MatchAndExplain({1, 2.5f, 3}, &explanation));
  // The distance equals the y offset here because the other two coordinates match.
  EXPECT_EQ(explanation.str(), "(1, 2.5, 3) is 0.5 away from (1, 2, 3), y is off by 0.5");
  EXPECT_EQ(::testing::DescribeMatcher<Vector3>(near), "is within 0.25 in each coordinate of (1, 2, 3)");
}

}  // namespace
