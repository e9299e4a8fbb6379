#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/enum_values.h"

namespace Orvane {

/// Checks and reads for the keys of a stored JSON object (a save file or shipped content). Loading
/// checks every present key first and assigns only when all of them hold usable values, so an
/// object is never applied by halves.
class StoredValues {
 public:
  /// What is wrong with a value, or nullopt when it is usable.
  using Problem = std::optional<std::string>;
  /// Whether a check also wants a number inside what its field holds, or only a value of the right
  /// kind (a save file keeps the field's current value for one outside, rather than refuse the file).
  enum class Range { Checked, Ignored };
  /// The checks of an object's keys, with or without ranges.
  using ObjectCheck = std::function<Problem(const Engine::Json&, Range)>;

  StoredValues() = delete;

  /// Each check passes when `key` is absent from `object` or holds a value its field can take.
  static Problem CheckString(const Engine::Json& object, const char* key);
  static Problem CheckBoolean(const Engine::Json& object, const char* key);
  /// A number (whole or not) that is finite as a 32-bit float.
  static Problem CheckFloat(const Engine::Json& object, const char* key, Range range = Range::Checked);
  /// A whole number in the 32-bit signed range.
  static Problem CheckInt32(const Engine::Json& object, const char* key, Range range = Range::Checked);
  /// A whole number that is one of E's listed values.
  template <Engine::ListedEnum E>
  static Problem CheckEnum(const Engine::Json& object, const char* key, Range range = Range::Checked) {
    if (Problem problem = CheckInt32(object, key, range)) return problem;
    const auto found = object.find(key);
    if (found == object.end() || range == Range::Ignored) return std::nullopt;
    const auto& values = Engine::EnumValues<E>::Values;
    const auto value = static_cast<E>(found->template get<std::int32_t>());
    if (std::find(values.begin(), values.end(), value) != values.end()) return std::nullopt;
    return Describe(key, "one of the listed values", *found);
  }
  /// Fails when `key` is absent.
  static Problem CheckPresent(const Engine::Json& object, const char* key);
  /// The first problem of the list, or none.
  static Problem First(std::initializer_list<Problem> problems);
  /// Takes out of `object` each value of the right kind that lies outside what its field holds (as
  /// `check` finds them), and says for each what it was.
  static std::vector<std::string> TakeOutOfRange(Engine::Json& object, const ObjectCheck& check);

  /// Each read takes the value of `key` into `field` when the key is present; the object must have
  /// passed the matching check.
  static void Read(const Engine::Json& object, const char* key, std::string& field);
  static void Read(const Engine::Json& object, const char* key, bool& field);
  static void Read(const Engine::Json& object, const char* key, float& field);
  static void Read(const Engine::Json& object, const char* key, std::int32_t& field);
  template <class E>
    requires std::is_enum_v<E>
  static void Read(const Engine::Json& object, const char* key, E& field) {
    if (const auto found = object.find(key); found != object.end()) {
      field = static_cast<E>(found->template get<std::int32_t>());
    }
  }

  /// "KEY must be EXPECTED, not VALUE".
  static std::string Describe(const char* key, const char* expected, const Engine::Json& value);
};

}  // namespace Orvane
