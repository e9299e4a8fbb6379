/*
 * Checks that Enums::RecreateList replaces a list's contents with default-valued slots for every
 * integer from 0 to an enumeration's last value. The enumerations are local to the tests and hand
 * over their values through Engine::EnumValues specialisations, one for each accepted or refused
 * case.
 */
#include "gameplay/enums.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_values.h"
#include "engine/core/errors.h"

namespace {

// The gap before 5 tells the last value apart from the count: four values, yet 5 + 1 = 6 slots.
enum class Gapped : std::int32_t { A = 0, B = 1, C = 2, F = 5 };
enum class Single : std::int32_t { Only = 0 };
enum class Wide : std::int64_t { A = 0, B = 3 };
enum class Narrow : std::uint8_t { A = 0, B = 3 };
// With -1 as the last value, "last + 1" would give a plausible size of 0, yet the call has to
// throw.
enum class AllNegative : std::int32_t { Low = -3, High = -1 };

}  // namespace

template <>
struct Engine::EnumValues<Gapped> {
  static constexpr std::array Values{Gapped::A, Gapped::B, Gapped::C, Gapped::F};
};
template <>
struct Engine::EnumValues<Single> {
  static constexpr std::array Values{Single::Only};
};
template <>
struct Engine::EnumValues<Wide> {
  static constexpr std::array Values{Wide::A, Wide::B};
};
template <>
struct Engine::EnumValues<Narrow> {
  static constexpr std::array Values{Narrow::A, Narrow::B};
};
template <>
struct Engine::EnumValues<AllNegative> {
  static constexpr std::array Values{AllNegative::Low, AllNegative::High};
};

namespace {

using TheGame::Enums;

TEST(EnumsTest, RecreateListGivesOneDefaultSlotPerValueUpToTheLast) {
  std::vector<std::string> names{"stale"};
  Enums::RecreateList<Gapped>(names);
  EXPECT_EQ(names, std::vector<std::string>(6));

  // Starts longer than the result, so the list has to shrink from 8 to 6; the strings above grew
  // from 1.
  std::vector<int*> pointers{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  Enums::RecreateList<Gapped>(pointers);
  EXPECT_EQ(pointers, std::vector<int*>(6, nullptr));

  std::vector<int> numbers{7, 8};
  Enums::RecreateList<Single>(numbers);
  EXPECT_EQ(numbers, std::vector<int>{0});
}

TEST(EnumsTest, RecreateListRefusesEnumerationsThatAreNot32BitAndKeepsTheList) {
  // Starts filled, so that clearing the list before the refusal would show.
  std::vector<int> numbers{1, 2, 3};
  EXPECT_THROW(Enums::RecreateList<Wide>(numbers), Engine::InvalidCastError);
  EXPECT_THROW(Enums::RecreateList<Narrow>(numbers), Engine::InvalidCastError);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

TEST(EnumsTest, RecreateListRefusesANegativeLastValueAndKeepsTheList) {
  std::vector<int> numbers{1, 2, 3};
  EXPECT_THROW(Enums::RecreateList<AllNegative>(numbers), Engine::ArgumentOutOfRangeError);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

}  // namespace
