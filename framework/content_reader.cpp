/*
 * Walks a parsed content file and hands out checked values. Field and Items yield child readers
 * whose path grows by a key or an index, and the value methods test the JSON type before they
 * convert. Failures go through Fail, which puts the source and path before the problem; FailNot
 * also shows the offending value. Children copy the source and path but refer into the same JSON
 * tree, so they may outlive their parent reader but not the tree.
 */
#include "framework/content_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/number_format.h"

namespace Orvane {
namespace {

/// Long values are cut: the message must stay one readable line.
constexpr std::size_t ShownValueLength = 60;

// The value is shown as JSON, so a string keeps its quotes. The limit counts bytes: a text of 61
// keeps 60 and gains the ellipsis.
std::string Shown(const Engine::Json& value) {
  std::string text = value.dump();
  if (text.size() > ShownValueLength) text = text.substr(0, ShownValueLength) + "…";
  return text;
}

}  // namespace

ContentReader::ContentReader(const Engine::Json& value, std::string source)
    : ContentReader(value, std::move(source), {}) {}

ContentReader::ContentReader(const Engine::Json& value, std::string source, std::string path)
    : _value(value), _source(std::move(source)), _path(std::move(path)) {}

std::string ContentReader::Where() const { return _path.empty() ? "the file" : _path; }

void ContentReader::Fail(const std::string& problem) const {
  throw ContentError(_source + ": " + Where() + " " + problem);
}

void ContentReader::FailNot(const std::string& expectation) const {
  Fail("must be " + expectation + ", not " + Shown(_value));
}

ContentReader ContentReader::Field(std::string_view key) const {
  if (!_value.is_object()) FailNot("an object of fields");
  const auto found = _value.find(key);
  if (found == _value.end()) Fail("has no field \"" + std::string(key) + "\"");
  // At the top the key stands alone, giving "Weapons"; below that it follows a dot, so
  // "Weapons[2]" becomes "Weapons[2].Price".
  return ContentReader(*found, _source, _path.empty() ? std::string(key) : _path + "." + std::string(key));
}

// Asking a value that is no object gives false, where Field would throw.
bool ContentReader::HasField(std::string_view key) const { return _value.is_object() && _value.contains(key); }

std::vector<ContentReader> ContentReader::Items(std::size_t minimumCount) const {
  if (!_value.is_array()) FailNot("a list");
  if (_value.size() < minimumCount) {
    Fail("must hold at least " + std::to_string(minimumCount) + (minimumCount == 1 ? " entry" : " entries") + ", not " +
         std::to_string(_value.size()));
  }
  std::vector<ContentReader> items;
  items.reserve(_value.size());
  for (std::size_t index = 0; index < _value.size(); ++index) {
    items.push_back(ContentReader(_value[index], _source, _path + "[" + std::to_string(index) + "]"));
  }
  return items;
}

std::int32_t ContentReader::WholeNumber(std::int64_t minimum, std::int64_t maximum) const {
  const std::string expectation = "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
  // The type as written counts: 5.0 is held as a floating-point number and refused, although its
  // value is whole.
  if (!_value.is_number_integer()) FailNot(expectation);
  // Unsigned values past the signed range are out of any range asked for.
  if (_value.is_number_unsigned() && _value.get<std::uint64_t>() > static_cast<std::uint64_t>(maximum)) {
    FailNot(expectation);
  }
  const auto number = _value.get<std::int64_t>();
  if (number < minimum || number > maximum) FailNot(expectation);
  // Lossless only while the bounds passed in fit 32 bits themselves, as the defaults do.
  return static_cast<std::int32_t>(number);
}

float ContentReader::Number(float minimum, float maximum) const {
  const std::string expectation =
      "a number from " + Engine::FormatNumber(minimum) + " to " + Engine::FormatNumber(maximum);
  if (!_value.is_number()) FailNot(expectation);
  // Converted before the range check, so the check sees the very value that is returned.
  const float number = _value.get<float>();
  // NaN needs its own test, because both range comparisons are false for it.
  if (!std::isfinite(number) || number < minimum || number > maximum) FailNot(expectation);
  return number;
}

bool ContentReader::Flag() const {
  if (!_value.is_boolean()) FailNot("true or false");
  return _value.get<bool>();
}

std::string ContentReader::Text() const {
  // The type test must come first, since get_ref throws the JSON library's own error on a value
  // that is no string.
  if (!_value.is_string() || _value.get_ref<const std::string&>().empty()) FailNot("a text");
  return _value.get<std::string>();
}

Engine::Color ContentReader::Colour() const {
  const auto isChannel = [](const Engine::Json& channel) {
    return channel.is_number() && channel.get<float>() >= 0 && channel.get<float>() <= 1;
  };
  // The array and size tests guard the four index reads below; a bad channel is reported with the
  // whole list.
  if (!_value.is_array() || _value.size() != 4 || !std::all_of(_value.begin(), _value.end(), isChannel)) {
    FailNot("a colour [r, g, b, a] of four numbers from 0 to 1");
  }
  return {_value[0].get<float>(), _value[1].get<float>(), _value[2].get<float>(), _value[3].get<float>()};
}

}  // namespace Orvane
