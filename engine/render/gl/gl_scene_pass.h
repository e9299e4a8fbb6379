#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/gl_full_screen_triangle.h"
#include "engine/render/gl/gl_instance_buffer.h"
#include "engine/render/gl/gl_mesh_buffer.h"
#include "engine/render/gl/gl_shader_program.h"
#include "engine/render/gl/gl_strip_geometry.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystemRenderer;
class Renderer;
class SpriteMask;
class SpriteRenderer;
class Tilemap;

/// Draws one camera's scene into the bound framebuffer's viewport, which the caller has cleared:
/// the sky (when the camera clears with it), opaque meshes grouped by mesh and texture and front
/// to back within a group, the sprite masks into the stencil buffer, then everything blended
/// (transparent meshes, sprites, tilemaps, lines, particles) by sorting layer, order within it and
/// back to front, then additive surfaces the same way. Neighbours in that order that share their
/// state are drawn by one call: copies of a mesh as instances, per-frame geometry (particles,
/// lines, sprites, tiles) as one range of the frame's stream, so the order of what is blended
/// stays as it is. Tilemaps sort as layer 0, order 0. Masks cut only targets with a stencil buffer
/// (the screen and the post-processing target). Made only while a context is current.
class GlScenePass {
 public:
  GlScenePass();

  void Draw(const Camera& camera);

 private:
  enum class Queue { Opaque, Transparent, Additive };
  /// The mesh of draws whose triangles are built each frame.
  static constexpr int StreamMesh = -1;
  /// One thing to draw, with what it is sorted by and what it needs bound.
  struct DrawItem {
    Queue Kind;
    int SortingLayer;
    int SortingOrder;
    float Distance;
    SpriteMaskInteraction Mask = SpriteMaskInteraction::None;
    /// A built-in mesh's index, or StreamMesh for `Geometry`.
    int Mesh = StreamMesh;
    unsigned Texture = 0;
    bool Mirrored = false;
    GlInstance Instance{};
    std::size_t Geometry = 0;
  };
  /// Neighbouring items drawn by one call.
  struct Batch {
    const DrawItem* First;
    std::size_t FirstInstance;
    int InstanceCount;
    std::size_t FirstIndex;
    int IndexCount;
  };

  void DrawSky(const Camera& camera);
  void SetSceneUniforms(const Camera& camera);
  void Collect(Renderer& renderer, const Camera& camera);
  void CollectMesh(MeshRenderer& renderer, float distance);
  void CollectLine(LineRenderer& line, const Camera& camera);
  void CollectParticles(ParticleSystemRenderer& renderer, const Camera& camera);
  void CollectSprite(SpriteRenderer& renderer, float distance);
  void CollectTilemap(Tilemap& tilemap, const Camera& camera);
  /// Adds an item drawn from per-frame geometry, unlit and textured (or not, for name 0).
  void AddStreamItem(DrawItem item, GlStripGeometry geometry, bool fog);
  void DrawMasks(const std::vector<SpriteMask*>& masks);
  void DrawQueue(Queue queue);
  /// Turns the sorted items into batches, filling the frame's instances and stream.
  std::vector<Batch> MakeBatches(const std::vector<const DrawItem*>& sorted);
  void DrawBatch(const Batch& batch);

  GlShaderProgram _surface;
  GlShaderProgram _sky;
  GlFullScreenTriangle _triangle;
  std::array<std::unique_ptr<GlMeshBuffer>, 6> _meshes;
  GlMeshBuffer _stream;
  GlInstanceBuffer _instanceBuffer;
  // This frame's items and geometry, kept between frames for their memory.
  std::vector<DrawItem> _items;
  std::vector<GlStripGeometry> _geometry;
  std::vector<GlInstance> _instances;
  GlStripGeometry _streamed;
};

}  // namespace Engine
