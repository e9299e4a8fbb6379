/*
 * Builds layer masks from layer numbers and looks up the numbers of the built-in layer names.
 */
#include "engine/scene/layer_mask.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> BuiltInLayers{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
}};

}  // namespace

LayerMask LayerMask::FromLayers(std::initializer_list<int> layers) {
  LayerMask mask;
  for (int layer : layers) {
    // Checked before the shift, since shifting a 32-bit value by 32 or more is undefined.
    if (layer < 0 || layer > 31) {
      throw ArgumentOutOfRangeError("Layer " + std::to_string(layer) + " is outside 0-31.");
    }
    // Layers 0 and 5 give 1 | 32 = 33; a repeated layer changes nothing.
    mask.Value |= std::uint32_t{1} << layer;
  }
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layerName, layer] : BuiltInLayers) {
    if (layerName == name) return layer;
  }
  return -1;
}

}  // namespace Engine
