#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/math/color.h"

namespace Orvane {

/// A content file that cannot be used; the message names the file, the key path and the fault.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a content file together with where it sits, e.g. `Weapons[2].Price` of
/// "game_data.json". Every reading method checks type and range and throws a ContentError such as
///   game_data.json: Weapons[2].Price must be a whole number from 0 to 2147483647, not "abc"
/// A reader refers to the JSON it walks: the JSON must outlive it.
class ContentReader {
 public:
  /// The whole of a file; `source` names it in every message ("game_data.json").
  ContentReader(const Engine::Json& value, std::string source);

  const Engine::Json& Json() const { return _value; }
  /// Where the value sits: "Levels[0].CoinsGain", or "the file" for the whole.
  std::string Where() const;

  /// The field `key` of an object; throws when this is no object or the field is missing.
  ContentReader Field(std::string_view key) const;
  bool HasField(std::string_view key) const;
  /// The items of a list of at least `minimumCount` items.
  std::vector<ContentReader> Items(std::size_t minimumCount = 0) const;

  std::int32_t WholeNumber(std::int64_t minimum = std::numeric_limits<std::int32_t>::min(),
                           std::int64_t maximum = std::numeric_limits<std::int32_t>::max()) const;
  float Number(float minimum, float maximum) const;
  bool Flag() const;
  /// A text of at least one character.
  std::string Text() const;
  /// [r, g, b, a], four numbers from 0 to 1.
  Engine::Color Colour() const;

  /// Throws "<source>: <where> <problem>".
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  ContentReader(const Engine::Json& value, std::string source, std::string path);
  /// "…, not <the value as written>" (shortened when long).
  [[noreturn]] void FailNot(const std::string& expectation) const;

  const Engine::Json& _value;
  std::string _source;
  std::string _path;
};

}  // namespace Orvane
