#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_full_screen_triangle.h"
#include "engine/render/gl/gl_mesh_buffer.h"
#include "engine/render/gl/gl_shader_program.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystemRenderer;
class Renderer;
class SpriteMask;
class SpriteRenderer;
class Texture;
class Tilemap;
struct GlStripGeometry;

/// Draws one camera's scene into the bound framebuffer's viewport, which the caller has cleared:
/// the sky (when the camera clears with it), opaque meshes front to back, the sprite masks into
/// the stencil buffer, then everything blended (transparent meshes, sprites, tilemaps, lines,
/// particles) by sorting layer, order within it and back to front, then additive surfaces the same
/// way. Tilemaps sort as layer 0, order 0. Masks cut only targets with a stencil buffer (the
/// screen and the post-processing target). Made only while a context is current.
class GlScenePass {
 public:
  GlScenePass();

  void Draw(const Camera& camera);

 private:
  enum class Queue { Opaque, Transparent, Additive };
  /// One thing to draw, with what it is sorted by.
  struct DrawItem {
    Queue Kind;
    int SortingLayer;
    int SortingOrder;
    float Distance;
    std::function<void()> Draw;
    SpriteMaskInteraction Mask = SpriteMaskInteraction::None;
  };
  /// What a surface looks like to the surface shader.
  struct SurfaceLook {
    Color Base = Color::White();
    Color Emission = Color::Black();
    float Smoothness = 0.5f;
    bool Lit = true;
    bool Fog = true;
  };

  void DrawSky(const Camera& camera);
  void SetSceneUniforms(const Camera& camera);
  void SetLook(const SurfaceLook& look);
  void Collect(Renderer& renderer, const Camera& camera, std::vector<DrawItem>& items);
  void CollectMesh(MeshRenderer& renderer, float distance, std::vector<DrawItem>& items);
  void CollectLine(LineRenderer& line, const Camera& camera, std::vector<DrawItem>& items);
  void CollectParticles(ParticleSystemRenderer& renderer, const Camera& camera, std::vector<DrawItem>& items);
  void CollectSprite(SpriteRenderer& renderer, float distance, std::vector<DrawItem>& items);
  void CollectTilemap(Tilemap& tilemap, const Camera& camera, std::vector<DrawItem>& items);
  void DrawMasks(const std::vector<SpriteMask*>& masks);
  void DrawTextured(const GlStripGeometry& geometry, Texture& texture);
  /// Binds the texture surfaces multiply their colour by; null draws untextured.
  void BindMainTexture(Texture* texture);
  void DrawQueue(std::vector<DrawItem>& items, Queue queue);
  void DrawStream(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices);

  GlShaderProgram _surface;
  GlShaderProgram _sky;
  GlFullScreenTriangle _triangle;
  std::array<std::unique_ptr<GlMeshBuffer>, 6> _meshes;
  GlMeshBuffer _stream;
};

}  // namespace Engine
