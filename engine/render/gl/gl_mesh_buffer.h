#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_context_stamp.h"

namespace Engine {

class GlInstanceBuffer;
struct MeshData;

/// The one vertex layout every scene shader reads: attribute 0 position, 1 normal, 2 texture
/// coordinate, 3 colour.
struct GlVertex {
  Vector3 Position;
  Vector3 Normal{0, 0, -1};
  Vector2 Uv;
  Color Tint = Color::White();
};

/// Triangles on the GPU (a vertex array with its vertex and index buffers), owned by this object.
/// Made only while a context is current. Static meshes are uploaded once; streamed ones take new
/// vertices each draw.
class GlMeshBuffer {
 public:
  GlMeshBuffer();
  explicit GlMeshBuffer(const MeshData& mesh);
  ~GlMeshBuffer();
  GlMeshBuffer(const GlMeshBuffer&) = delete;
  GlMeshBuffer& operator=(const GlMeshBuffer&) = delete;

  /// Replaces the triangles (streamed meshes).
  void Upload(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);
  void Draw() const;
  /// Draws `indexCount` indices from `firstIndex` on once for each of `instanceCount` instances
  /// of `instances` from `firstInstance` on, in that order.
  void DrawInstanced(std::size_t firstIndex, int indexCount, const GlInstanceBuffer& instances,
                     std::size_t firstInstance, int instanceCount) const;
  int IndexCount() const { return _indexCount; }

 private:
  GlContextStamp _stamp;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  int _indexCount = 0;
};

}  // namespace Engine
