#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "framework/random_value_selection_mode.h"
#include "framework/randomised_set_entry.h"

namespace Orvane {

/// A list of weighted values from which a component picks the ones to use this time (a clip to
/// play, a decal to paint). The set keeps no state between selections; draws come from the shared
/// Engine::Random generator.
template <class T>
class RandomisedSet {
 public:
  using Entry = RandomisedSetEntry<T>;

  RandomValueSelectionMode SelectionMode = RandomValueSelectionMode::Single;
  /// Number of draws in the Several… modes.
  int SelectionRounds = 0;
  std::vector<Entry> Values;

  /// One fresh selection: in `Every` mode every value that is not none, in list order; otherwise
  /// the `Always` values in list order (none included), then the drawn values that are not none,
  /// in draw order. Throws std::runtime_error (Exceptions::RandomisedSetSelection) for a mode
  /// outside the enumeration when there is something to draw from.
  std::vector<T> SelectRandomValues() const {
    if (SelectionMode == RandomValueSelectionMode::Every) return EveryValue();
    std::vector<T> result;
    std::vector<Entry> candidates;
    for (const Entry& entry : Values) {
      if (entry.Always) {
        result.push_back(entry.Value);
      } else {
        candidates.push_back(entry);
      }
    }
    if (candidates.empty()) return result;
    const int draws = DrawCount(candidates.size());
    for (int draw = 0; draw < draws; ++draw) {
      const std::size_t drawn = DrawIndex(candidates);
      if (!IsNone(candidates[drawn].Value)) result.push_back(candidates[drawn].Value);
      if (SelectionMode == RandomValueSelectionMode::SeveralWithNoRepeats) RemoveFirstEqual(candidates, drawn);
    }
    return result;
  }

  /// The weighted draw of one entry. With all weights 0 the first entry is drawn; an entry of
  /// weight 0 otherwise only when the draw lands exactly on the weights before it. Throws
  /// std::runtime_error (Exceptions::RandomisedSetSelection) when no entry can be drawn (no
  /// entries, or negative weights).
  static Entry SelectSingle(std::span<const Entry> entries) { return entries[DrawIndex(entries)]; }

 private:
  std::vector<T> EveryValue() const {
    std::vector<T> result;
    for (const Entry& entry : Values) {
      if (!IsNone(entry.Value)) result.push_back(entry.Value);
    }
    return result;
  }

  int DrawCount(std::size_t candidateCount) const {
    switch (SelectionMode) {
      case RandomValueSelectionMode::Single:
        return 1;
      case RandomValueSelectionMode::SeveralWithRepeats:
        return SelectionRounds;
      case RandomValueSelectionMode::SeveralWithNoRepeats:
        return static_cast<int>(std::min<std::int64_t>(SelectionRounds, static_cast<std::int64_t>(candidateCount)));
      case RandomValueSelectionMode::Every:
        break;
    }
    ThrowSelectionError();
  }

  // Draws a number in [0, total] and walks the entries, taking off each weight, to the first
  // entry at which nothing is left. The sum of the weights can round above the sum of the steps
  // taken off, so a draw of exactly the total may walk past the end: it then belongs to the last
  // entry that has a chance at all.
  static std::size_t DrawIndex(std::span<const Entry> entries) {
    float total = 0.0f;
    for (const Entry& entry : entries) total += entry.Weight;
    float remainder = Engine::Random::Range(0.0f, total);
    std::optional<std::size_t> lastWeighted;
    for (std::size_t index = 0; index < entries.size(); ++index) {
      remainder -= entries[index].Weight;
      if (!(remainder > 0.0f)) return index;
      if (entries[index].Weight > 0.0f) lastWeighted = index;
    }
    if (lastWeighted) return *lastWeighted;
    ThrowSelectionError();
  }

  // Removes the first candidate equal to the drawn one: the drawn one itself unless an equal
  // entry comes before it.
  static void RemoveFirstEqual(std::vector<Entry>& candidates, std::size_t drawn) {
    const auto drawnPosition = std::next(candidates.begin(), static_cast<std::ptrdiff_t>(drawn));
    candidates.erase(std::find(candidates.begin(), drawnPosition, *drawnPosition));
  }

  [[noreturn]] static void ThrowSelectionError() {
    throw std::runtime_error(std::string(Exceptions::RandomisedSetSelection));
  }
};

}  // namespace Orvane
