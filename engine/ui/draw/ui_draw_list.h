#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/draw/ui_vertex.h"

namespace Engine {

class Texture;

/// What a batch samples.
enum class UiFill {
  /// Nothing: the vertex colour alone.
  Solid,
  /// A glyph atlas page: its coverage is the alpha of the vertex colour.
  GlyphPage,
  /// A texture, tinted by the vertex colour.
  Texture,
};

/// Consecutive triangles drawn with one source and one clip rectangle.
struct UiBatch {
  UiFill Fill = UiFill::Solid;
  int GlyphPage = -1;
  /// The texture of a Texture batch; valid while the list is in use in the frame it was built.
  Engine::Texture* Texture = nullptr;
  /// The screen rectangle drawing is limited to (masks), none for the whole screen.
  std::optional<Rect> Clip;
  std::uint32_t FirstIndex = 0;
  std::uint32_t IndexCount = 0;

  /// Whether two batches draw with the same source and clip, so one may continue the other.
  bool SameState(const UiBatch& other) const;
};

/// UI geometry in draw order: triangles over shared vertices, grouped into batches.
class UiDrawList {
 public:
  /// Adds triangles (three indices each, into `vertices`) drawn with the state of `batch`.
  void Add(const UiBatch& batch, std::span<const UiVertex> vertices, std::span<const std::uint32_t> triangles);
  /// Adds a quad from its corners in the order lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const UiBatch& batch, const std::array<UiVertex, 4>& corners);

  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<UiBatch>& Batches() const { return _batches; }
  bool Empty() const { return _indices.empty(); }

 private:
  std::vector<UiVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<UiBatch> _batches;
};

}  // namespace Engine
