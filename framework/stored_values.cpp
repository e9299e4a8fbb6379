/*
 * Checks and reads stored keys through two shared helpers: CheckKey, which turns a failed test
 * into a message from Describe, and ReadKey, which leaves a field alone when its key is absent.
 * The reads do not test the value again, so the matching check has to come first. TakeOutOfRange
 * fits between the two: an entry it erases counts as absent afterwards, so a later read keeps the
 * field's current value.
 */
#include "framework/stored_values.h"

#include <cmath>
#include <limits>

namespace Orvane {
namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

bool IsInt32(const Engine::Json& value) {
  // Unsigned values are compared before any signed conversion: 18446744073709551615 read as int64
  // would become -1 and pass the range test below.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Int32Max);
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= Int32Min && number <= Int32Max;
}

bool IsWholeNumber(const Engine::Json& value) { return value.is_number_integer(); }

template <class Usable>
StoredValues::Problem CheckKey(const Engine::Json& object, const char* key, const char* expected, Usable usable) {
  const auto found = object.find(key);
  if (found == object.end() || usable(*found)) return std::nullopt;
  return StoredValues::Describe(key, expected, *found);
}

template <class T>
void ReadKey(const Engine::Json& object, const char* key, T& field) {
  if (const auto found = object.find(key); found != object.end()) field = found->get<T>();
}

}  // namespace

StoredValues::Problem StoredValues::CheckString(const Engine::Json& object, const char* key) {
  return CheckKey(object, key, "a string", [](const Engine::Json& value) { return value.is_string(); });
}

StoredValues::Problem StoredValues::CheckBoolean(const Engine::Json& object, const char* key) {
  return CheckKey(object, key, "true or false", [](const Engine::Json& value) { return value.is_boolean(); });
}

StoredValues::Problem StoredValues::CheckFloat(const Engine::Json& object, const char* key, Range range) {
  if (range == Range::Ignored) {
    return CheckKey(object, key, "a number", [](const Engine::Json& value) { return value.is_number(); });
  }
  // The test runs on the narrowed value, because 1e39 is finite as a double but not as a 32-bit
  // float.
  return CheckKey(object, key, "a finite number",
                  [](const Engine::Json& value) { return value.is_number() && std::isfinite(value.get<float>()); });
}

StoredValues::Problem StoredValues::CheckInt32(const Engine::Json& object, const char* key, Range range) {
  if (range == Range::Ignored) return CheckKey(object, key, "a whole number", IsWholeNumber);
  return CheckKey(object, key, "a 32-bit whole number", IsInt32);
}

StoredValues::Problem StoredValues::CheckPresent(const Engine::Json& object, const char* key) {
  if (object.contains(key)) return std::nullopt;
  return std::string(key) + " is missing";
}

// Every check in the list has already run by the time this is called; the order only decides which
// problem is reported.
StoredValues::Problem StoredValues::First(std::initializer_list<Problem> problems) {
  for (const Problem& problem : problems) {
    if (problem) return problem;
  }
  return std::nullopt;
}

std::vector<std::string> StoredValues::TakeOutOfRange(Engine::Json& object, const ObjectCheck& check) {
  std::vector<std::string> taken;
  for (auto entry = object.begin(); entry != object.end();) {
    // A one-entry object makes the result speak for this entry alone; it relies on `check` passing
    // absent keys.
    const Engine::Json alone = {{entry.key(), entry.value()}};
    const Problem problem = check(alone, Range::Checked);
    // Failing only with ranges on means the right kind but out of range. For a CheckInt32 key,
    // 3000000000 is taken out, while "abc" fails both ways and stays for the caller's own check to
    // report.
    if (problem && !check(alone, Range::Ignored)) {
      taken.push_back(*problem);
      entry = object.erase(entry);
    } else {
      ++entry;
    }
  }
  return taken;
}

void StoredValues::Read(const Engine::Json& object, const char* key, std::string& field) {
  ReadKey(object, key, field);
}

void StoredValues::Read(const Engine::Json& object, const char* key, bool& field) { ReadKey(object, key, field); }

void StoredValues::Read(const Engine::Json& object, const char* key, float& field) { ReadKey(object, key, field); }

void StoredValues::Read(const Engine::Json& object, const char* key, std::int32_t& field) {
  ReadKey(object, key, field);
}

std::string StoredValues::Describe(const char* key, const char* expected, const Engine::Json& value) {
  // Strings, arrays and objects appear only by type name, as in "Speed must be a number, not
  // string".
  const bool shown = value.is_number() || value.is_boolean() || value.is_null();
  return std::string(key) + " must be " + expected + ", not " + (shown ? value.dump() : value.type_name());
}

}  // namespace Orvane
