/*
 * Turns colour text into a Color, or into nothing when the text does not fit. TryParse picks the
 * route by the first character: "#" leads to FromHex, anything else to a linear search of the name
 * table. It also checks the digit count, on which FromHex relies.
 */
#include "engine/ui/html_color.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace Engine {
namespace {

struct NamedColor {
  std::string_view Name;
  // Packed as 0xRRGGBB.
  std::uint32_t Rgb;
};

constexpr std::array<NamedColor, 23> Names{{
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
    {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},    {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},
    {"silver", 0xC0C0C0}, {"grey", 0x808080},   {"gray", 0x808080},    {"black", 0x000000},    {"orange", 0xFFA500},
    {"brown", 0xA52A2A},  {"maroon", 0x800000}, {"green", 0x008000},   {"olive", 0x808000},    {"navy", 0x000080},
    {"teal", 0x008080},   {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The channels of hex digits, each channel one digit (doubled) or two.
std::optional<Color> FromHex(std::string_view digits) {
  const std::size_t perChannel = digits.size() <= 4 ? 1 : 2;
  // Alpha starts opaque and keeps that value when the digits hold just three channels.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (std::size_t channel = 0; channel * perChannel < digits.size(); ++channel) {
    int value = 0;
    for (std::size_t i = 0; i < perChannel; ++i) {
      const int digit = HexDigit(digits[channel * perChannel + i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
    channels[channel] = static_cast<std::uint8_t>(perChannel == 1 ? value * 17 : value);
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> FromName(std::string_view text) {
  std::string lower(text);
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& named : Names) {
    if (named.Name == lower) {
      // Each cast keeps the lowest byte: for orange, 0xFFA500 >> 8 is 0xFFA5, which leaves 0xA5
      // for green.
      return Color::FromBytes(static_cast<std::uint8_t>(named.Rgb >> 16), static_cast<std::uint8_t>(named.Rgb >> 8),
                              static_cast<std::uint8_t>(named.Rgb));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Color> HtmlColor::TryParse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') return FromName(text);
  const std::string_view digits = text.substr(1);
  const std::size_t length = digits.size();
  // With five digits FromHex would read pairs and run past the end; with more than eight it would
  // overrun its four channels.
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
  return FromHex(digits);
}

}  // namespace Engine
