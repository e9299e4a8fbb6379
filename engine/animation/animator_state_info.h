#pragma once

#include <string_view>

namespace Engine {

/// A snapshot of one playing state of an animator layer, as queries and state behaviours see it.
/// All zero when no state plays (no controller, or no state being blended to).
struct AnimatorStateInfo {
  /// Hash of "LayerName.StateName".
  int FullPathHash = 0;
  /// Hash of the state's name alone.
  int ShortNameHash = 0;
  /// Play-throughs so far: the fraction is the position in the current loop.
  float NormalizedTime = 0;
  /// Seconds of one play-through.
  float Length = 0;
  float Speed = 0;
  float SpeedMultiplier = 0;
  int TagHash = 0;
  bool Loop = false;

  /// The name hash (the short one).
  int NameHash() const { return ShortNameHash; }
  /// Whether `name` is the state's name or its "LayerName.StateName" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

}  // namespace Engine
