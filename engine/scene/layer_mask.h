#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// A set of scene-object layers (0–31) as a 32-bit mask: bit n stands for layer n.
struct LayerMask {
  std::uint32_t Value = 0;

  /// Layers outside 0–31 are never contained.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (Value & (std::uint32_t{1} << layer)) != 0;
  }

  /// Throws ArgumentOutOfRangeError for a layer outside 0–31.
  static LayerMask FromLayers(std::initializer_list<int> layers);
  static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
  /// Every layer except "Ignore Raycast" (2): what ray casts hit unless told otherwise.
  static constexpr LayerMask DefaultRaycastLayers() { return LayerMask{~(std::uint32_t{1} << 2)}; }

  /// The layer of a built-in layer name ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"), or -1.
  static int NameToLayer(std::string_view name);

  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Engine
