#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The identifier of an action map or action: 128 bits, written in the standard 8-4-4-4-12
/// hexadecimal form. It stays the same when the map or action is renamed, so content finds them
/// by it. All zero means "none".
class InputId {
 public:
  constexpr InputId() = default;
  constexpr InputId(std::uint64_t high, std::uint64_t low) : _high(high), _low(low) {}

  /// A fresh random identifier (version 4). Independent of the game's shared random generator.
  static InputId New();
  /// Reads "01234567-89ab-cdef-0123-456789abcdef" (either letter case); nothing for other text.
  static std::optional<InputId> Parse(std::string_view text);

  /// Lower-case 8-4-4-4-12 form.
  std::string ToString() const;
  bool IsEmpty() const { return _high == 0 && _low == 0; }

  friend constexpr auto operator<=>(const InputId&, const InputId&) = default;

 private:
  std::uint64_t _high = 0;
  std::uint64_t _low = 0;
};

/// Whether `nameOrId` is the name or spells the identifier: how maps and actions are looked up.
bool MatchesNameOrId(std::string_view name, const InputId& id, std::string_view nameOrId);

}  // namespace Engine
