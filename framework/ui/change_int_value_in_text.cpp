#include "framework/ui/change_int_value_in_text.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::UI {

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

/// The number after `delta` is added, or empty when it leaves the 32-bit range.
std::optional<int> Added(int value, int delta) {
  const long long sum = static_cast<long long>(value) + delta;
  if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(sum);
}

/// An optional sign and decimal digits, with surrounding white space allowed; empty when the text is
/// anything else or beyond the 32-bit range.
std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void ChangeIntValueInText::SetValue(int value) {
  if (TargetInput) {
    SetValueInput(value);
  } else if (TargetText) {
    SetValueText(value);
  }
}

void ChangeIntValueInText::SetValueInput(int value) {
  if (TargetInput) TargetInput->SetText(std::to_string(value));
}

void ChangeIntValueInText::SetValueText(int value) {
  if (TargetText) TargetText->SetText(std::to_string(value));
}

void ChangeIntValueInText::AddToValue(int delta) {
  if (TargetInput) {
    const auto number = ParseInt(TargetInput->GetText());
    const auto changed = number ? Added(*number, delta) : std::nullopt;
    if (changed) SetValueInput(*changed);
  } else if (TargetText) {
    const auto number = ParseInt(TargetText->GetText());
    const auto changed = number ? Added(*number, delta) : std::nullopt;
    if (changed) SetValueText(*changed);
  }
}

}  // namespace Orvane::UI
