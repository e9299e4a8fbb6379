/*
 * Judges a link by its text alone: a scan for forbidden bytes, then a comparison with a short list
 * of schemes.
 */
#include "engine/platform/openable_link.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Entries must be lowercase, because only the link's characters are lowered before comparing.
constexpr std::array<std::string_view, 3> AllowedSchemes = {"http://", "https://", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char actual) {
    const char lowered = (actual >= 'A' && actual <= 'Z') ? static_cast<char>(actual - 'A' + 'a') : actual;
    return lowered == expected;
  });
}

// Whitespace and control bytes would let one argument read as several, or hide part of the link.
bool IsUnsafeByte(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and count as control bytes without
  // this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), IsUnsafeByte)) return false;
  return std::any_of(AllowedSchemes.begin(), AllowedSchemes.end(), [url](std::string_view scheme) {
    return url.size() > scheme.size() && StartsWithIgnoringCase(url, scheme);
  });
}

}  // namespace Engine
