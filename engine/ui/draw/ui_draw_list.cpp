/*
 * Appends UI triangles to shared vertex and index buffers and records which runs of indices draw
 * with the same state, so calls must come in draw order.
 */
#include "engine/ui/draw/ui_draw_list.h"

#include <array>

namespace Engine {

bool UiBatch::SameState(const UiBatch& other) const {
  return Fill == other.Fill && GlyphPage == other.GlyphPage && Texture == other.Texture && Clip == other.Clip;
}

void UiDrawList::Add(const UiBatch& batch, std::span<const UiVertex> vertices,
                     std::span<const std::uint32_t> triangles) {
  if (triangles.empty()) return;
  // Only the last batch may be continued, since joining an earlier one would change the draw
  // order.
  if (_batches.empty() || !_batches.back().SameState(batch)) {
    UiBatch opened = batch;
    opened.FirstIndex = static_cast<std::uint32_t>(_indices.size());
    opened.IndexCount = 0;
    _batches.push_back(opened);
  }
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  // Indices arrive relative to the caller's vertices: after four stored vertices, 0, 1, 2 become
  // 4, 5, 6.
  for (std::uint32_t index : triangles) _indices.push_back(base + index);
  _batches.back().IndexCount += static_cast<std::uint32_t>(triangles.size());
}

void UiDrawList::AddQuad(const UiBatch& batch, const std::array<UiVertex, 4>& corners) {
  static constexpr std::array<std::uint32_t, 6> Triangles{0, 1, 2, 0, 2, 3};
  Add(batch, corners, Triangles);
}

}  // namespace Engine
