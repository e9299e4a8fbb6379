#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/particles/particle.h"
#include "engine/render/gl/gl_mesh_buffer.h"

namespace Engine {

class LineRenderer;

/// World-space triangles built on the CPU each frame for what has no fixed mesh: line strips,
/// particle billboards and sprite quads. Drawn with an identity model matrix.
struct GlStripGeometry {
  std::vector<GlVertex> Vertices;
  std::vector<std::uint32_t> Indices;

  bool Empty() const { return Indices.empty(); }
  /// A strip along the line's points turned to face `eye`, its width and colour running from the
  /// start values to the end values by distance along the line. Fewer than two points add nothing.
  void AddLine(const LineRenderer& line, Vector3 eye);
  /// One square per particle of its size, spanned by the camera's `right` and `up`, tinted by the
  /// particle's colour times `tint`; texture coordinates 0–1 across each square.
  void AddBillboards(std::span<const Particle> particles, Vector3 right, Vector3 up, Color tint);
  /// A rectangle in the local x/y plane of `model` showing the `uv` rectangle of a texture.
  void AddTexturedQuad(const Matrix4& model, Rect local, Rect uv, Color tint);

 private:
  void AddQuad(const std::array<GlVertex, 4>& corners);
};

}  // namespace Engine
