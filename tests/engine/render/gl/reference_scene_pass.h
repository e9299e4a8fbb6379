/*
 * Gathers the visible renderers and tilemap cells of a scene into a list of draw items, then draws
 * them with OpenGL in three queues: opaque, transparent, additive. The Collect methods do the
 * scene work up front and leave a closure in each item; the closure sets uniforms and issues the
 * draw when DrawQueue reaches it in sorted order. Sprite masks take a separate path: they are
 * written to the stencil buffer between the opaque and transparent queues. Uniforms and GL state
 * persist from one item to the next, so items must set or put back what their neighbours depend
 * on.
 */
#pragma once

// The scene pass as it drew before draws were batched: one draw call per mesh, particle system,
// line, sprite and tile, each with its own uniforms and its own upload. Kept only to prove that the
// batched pass draws the same picture, and to measure it against.

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/object_search.h"
#include "engine/math/matrix.h"
#include "engine/particles/particle_system.h"
#include "engine/render/builtin_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_full_screen_triangle.h"
#include "engine/render/gl/gl_mesh_buffer.h"
#include "engine/render/gl/gl_shader_program.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/gl/gl_strip_geometry.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/render/tilemap.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace TestSupport {
using namespace Engine;

namespace ReferenceScenePassDetail {

// World position and normal are passed on for lighting per fragment. The normal is not normalised
// here, because interpolation would shorten it again; the fragment shader does that.
inline constexpr std::string_view ReferenceSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Ambient light blends by the normal's height: n.y = 0.5 gives half equator and half sky, n.y =
// -0.5 half equator and half ground. Back faces flip their normal so both sides can be lit.
// Emission is added before fog, so fog dims it too. Fog falls off with the square of distance
// times density: at density 0.1 and distance 10 the exponent is -1, which keeps about 37% of the
// surface colour.
inline constexpr std::string_view ReferenceSurfaceFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uBaseColor;
uniform vec4 uEmission;
uniform float uSmoothness;
uniform int uLit;
uniform int uUseTexture;
uniform sampler2D uMainTex;
uniform float uAlphaCutoff;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  vec4 albedo = uBaseColor * vColor;
  if (uUseTexture != 0) albedo *= texture(uMainTex, vUv);
  if (albedo.a <= uAlphaCutoff) discard;
  vec3 color = albedo.rgb;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(toLight + toEye);
    float shininess = mix(8.0, 128.0, uSmoothness);
    float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), shininess) * uSmoothness * 0.25 : 0.0;
    color = albedo.rgb * (ambient + diffuse * uLightColor) + specular * uLightColor;
  }
  color += uEmission.rgb;
  if (uFog != 0) {
    float distance = length(uCameraPosition - vWorldPosition) * uFogDensity;
    color = mix(uFogColor, color, exp(-distance * distance));
  }
  fragColor = vec4(color, albedo.a);
}
)";

inline Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// RenderSettings::Sun when it is live, else the brightest enabled directional light.
inline const Light* MainLight() {
  // A sun that is disabled or inactive falls through to the search below instead of leaving the
  // scene dark.
  if (const Light* sun = RenderSettings::Sun(); sun != nullptr && sun->IsActiveAndEnabled()) return sun;
  const Light* brightest = nullptr;
  for (const Light* light : FindObjectsOfTypeInScenes<Light>()) {
    if (!light->IsActiveAndEnabled() || light->Type() != LightType::Directional) continue;
    // The strict comparison keeps the first light found when two are equally bright. With no match
    // the result stays null, which SetSceneUniforms turns into a black light.
    if (brightest == nullptr || light->Intensity() > brightest->Intensity()) brightest = light;
  }
  return brightest;
}

/// Sets the blend state of a queue; blended queues test depth but do not write it.
inline void ApplyQueueState(bool opaque, bool additive) {
  // Blended surfaces leave depth alone so that they do not hide other blended surfaces behind them
  // that are drawn later.
  glDepthMask(opaque ? GL_TRUE : GL_FALSE);
  if (opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (additive) {
    // Adds the source colour weighted by its alpha and keeps the destination's alpha unchanged, so
    // glowing surfaces do not alter the target's coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75. With the colour factors it would come to 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

/// The stencil value sprite masks write.
inline constexpr GLint MaskStencil = 1;

// Compares the stencil with the value DrawMasks left there. Stencil writes are switched off so
// that a masked sprite cannot change the mask for the items after it.
inline void ApplyMaskTest(SpriteMaskInteraction interaction) {
  if (interaction == SpriteMaskInteraction::None) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0x00);
  glStencilFunc(interaction == SpriteMaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, MaskStencil, 0xFF);
}

/// The model matrix of a sprite renderer, mirrored around the pivot for its flips.
inline Matrix4 SpriteModel(const SpriteRenderer& renderer) {
  // The flip is multiplied on the right, so it acts in local space before rotation and
  // translation. Flipping X therefore mirrors the sprite about its own origin and not about the
  // world's axis.
  const Vector3 flip{renderer.FlipX() ? -1.0f : 1.0f, renderer.FlipY() ? -1.0f : 1.0f, 1.0f};
  return glm::scale(renderer.GetTransform().LocalToWorldMatrix(), flip);
}

}  // namespace ReferenceScenePassDetail

/// Draws one camera's scene the way GlScenePass did before batching.
class ReferenceScenePass {
 public:
  ReferenceScenePass();

  void Draw(const Camera& camera);

 private:
  // Draw runs the queues in this order, and the kind also picks the sort rule in DrawQueue and the
  // blend state.
  enum class Queue { Opaque, Transparent, Additive };
  /// One thing to draw, with what it is sorted by.
  struct DrawItem {
    Queue Kind;
    int SortingLayer;
    int SortingOrder;
    // Distance from the camera to one reference point of the item: the object's position, or the
    // first vertex for lines and tiles.
    float Distance;
    // Issues the draw. It captures the pass by pointer and its geometry by shared pointer, so it
    // may run after the collecting method has returned but not after the pass is gone.
    std::function<void()> Draw;
    // Only CollectSprite passes a value here; the other items are drawn without a stencil test.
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

  Engine::GlShaderProgram _surface;
  Engine::GlShaderProgram _sky;
  Engine::GlFullScreenTriangle _triangle;
  // One buffer per built-in mesh, indexed by the numeric value of BuiltinMesh. The size has to
  // cover the values renderers can return, since CollectMesh looks them up with a checked at().
  std::array<std::unique_ptr<Engine::GlMeshBuffer>, 6> _meshes;
  // Shared by all geometry built on the CPU. DrawStream refills it for each draw, so its contents
  // are good for that one draw.
  Engine::GlMeshBuffer _stream;
};

using namespace ReferenceScenePassDetail;

inline ReferenceScenePass::ReferenceScenePass()
    : _surface(ReferenceSurfaceVertex, ReferenceSurfaceFragment),
      _sky(GlShaderSources::SkyVertex, GlShaderSources::SkyFragment) {
  for (std::size_t i = 0; i < _meshes.size(); ++i) {
    _meshes[i] = std::make_unique<GlMeshBuffer>(BuiltinMeshData(static_cast<BuiltinMesh>(i)));
  }
}

// Binds no framebuffer, sets no viewport and clears nothing itself. The caller must have the
// target ready, with depth cleared and the stencil free of the mask value. The sky goes first
// without depth, so anything drawn later covers it.
inline void ReferenceScenePass::Draw(const Camera& camera) {
  if (camera.ClearFlags() == CameraClearFlags::Sky) DrawSky(camera);
  std::vector<DrawItem> items;
  std::vector<SpriteMask*> masks;
  // Shared by renderers and tilemaps: the component must be active and enabled, and its object's
  // layer must be in the camera's culling mask.
  const auto seen = [&camera](const Component& component) {
    return component.IsActiveAndEnabled() && camera.CullingMask().Contains(component.GetSceneObject().Layer());
  };
  for (Renderer* renderer : FindObjectsOfTypeInScenes<Renderer>()) {
    if (!seen(*renderer) || !renderer->Visible()) continue;
    // Masks are split off here because Collect has no branch for them and would drop them
    // silently.
    if (auto* mask = dynamic_cast<SpriteMask*>(renderer)) {
      masks.push_back(mask);
    } else {
      Collect(*renderer, camera, items);
    }
  }
  // Tile items are appended after those of the renderers. The sorts are stable, so a tile that
  // ties with a renderer on layer, order and distance is drawn after it.
  for (Tilemap* tilemap : FindObjectsOfTypeInScenes<Tilemap>()) {
    if (seen(*tilemap)) CollectTilemap(*tilemap, camera, items);
  }
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a surface at exactly the same depth as an earlier one still draw, so
  // coplanar items follow the draw order.
  glDepthFunc(GL_LEQUAL);
  // DrawSky leaves its own program in use, so the surface program has to be made current before
  // the queues draw.
  _surface.Use();
  SetSceneUniforms(camera);
  DrawQueue(items, Queue::Opaque);
  // Masks must be in the stencil before the transparent queue, where the sprites that test against
  // them are drawn. Running after the opaque queue means the depth buffer already holds the solid
  // surfaces, so a mask area hidden behind one fails the depth test and is not marked.
  DrawMasks(masks);
  DrawQueue(items, Queue::Transparent);
  DrawQueue(items, Queue::Additive);
  // Puts back the state the queues changed. Depth writes matter most: with the mask left off, a
  // later glClear would not clear the depth buffer.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

inline void ReferenceScenePass::DrawSky(const Camera& camera) {
  const SkyGradient sky = SkyGradient::FromMaterial(RenderSettings::SkyMaterial());
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  _sky.Use();
  // The inverse of projection times view takes clip space back to world space, which lets a
  // full-screen triangle be coloured by viewing direction.
  _sky.Set("uInverseViewProjection", Inverse(camera.ProjectionMatrix() * camera.WorldToCameraMatrix()));
  _sky.Set("uCameraPosition", camera.GetTransform().Position());
  _sky.Set("uOrthographic", camera.Orthographic() ? 1 : 0);
  _sky.Set("uCameraForward", camera.GetTransform().Forward());
  _sky.Set("uTop", sky.Top);
  _sky.Set("uHorizon", sky.Horizon);
  _sky.Set("uGround", sky.Ground);
  _triangle.Draw();
  glDepthMask(GL_TRUE);
}

inline void ReferenceScenePass::SetSceneUniforms(const Camera& camera) {
  _surface.Set("uViewProjection", camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  _surface.Set("uCameraPosition", camera.GetTransform().Position());
  const Light* light = MainLight();
  // Without a light the direction is a placeholder. The black light colour cancels both the
  // diffuse and the specular term, leaving ambient and emission.
  _surface.Set("uLightDirection", light != nullptr ? light->GetTransform().Forward() : Vector3(0, -1, 0));
  _surface.Set("uLightColor", light != nullptr ? Rgb(light->LightColor()) * light->Intensity() : Vector3(0));
  _surface.Set("uAmbientSky", Rgb(RenderSettings::AmbientSkyColor()));
  _surface.Set("uAmbientEquator", Rgb(RenderSettings::AmbientEquatorColor()));
  _surface.Set("uAmbientGround", Rgb(RenderSettings::AmbientGroundColor()));
  _surface.Set("uFogColor", Rgb(RenderSettings::FogColor()));
  _surface.Set("uFogDensity", RenderSettings::FogDensity());
  _surface.Set("uUseTexture", 0);
  // The sampler reads texture unit 0, so BindMainTexture relies on unit 0 being the active one.
  _surface.Set("uMainTex", 0);
  // The shader discards alpha at or below the cutoff. Alpha is not negative, so -1 keeps even
  // fully transparent fragments; DrawMasks raises the value for its own draws.
  _surface.Set("uAlphaCutoff", -1.0f);
}

// Uniforms keep their values between draws, so every item calls this before drawing or it would
// inherit the previous item's look.
inline void ReferenceScenePass::SetLook(const SurfaceLook& look) {
  _surface.Set("uBaseColor", look.Base);
  _surface.Set("uEmission", look.Emission);
  _surface.Set("uSmoothness", look.Smoothness);
  _surface.Set("uLit", look.Lit ? 1 : 0);
  // Fog needs both the item's consent and the scene-wide setting.
  _surface.Set("uFog", look.Fog && RenderSettings::Fog() ? 1 : 0);
}

// Picks the collecting method by the renderer's dynamic type; a type without a branch adds
// nothing. The distance worked out here serves meshes and sprites, while the other methods measure
// their own.
inline void ReferenceScenePass::Collect(Renderer& renderer, const Camera& camera, std::vector<DrawItem>& items) {
  const float distance = glm::length(renderer.GetTransform().Position() - camera.GetTransform().Position());
  if (auto* mesh = dynamic_cast<MeshRenderer*>(&renderer)) {
    CollectMesh(*mesh, distance, items);
  } else if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) {
    CollectLine(*line, camera, items);
  } else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(&renderer)) {
    CollectParticles(*particles, camera, items);
  } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    CollectSprite(*sprite, distance, items);
  }
}

inline void ReferenceScenePass::CollectSprite(SpriteRenderer& renderer, float distance, std::vector<DrawItem>& items) {
  const Sprite* sprite = renderer.Sprite();
  if (sprite == nullptr || sprite->Texture() == nullptr) return;
  auto geometry = std::make_shared<GlStripGeometry>();
  // The model matrix is baked into the vertices, because DrawStream draws with an identity model.
  geometry->AddTexturedQuad(SpriteModel(renderer), sprite->LocalRect(), sprite->UvRect(), renderer.Color());
  Texture2D* texture = sprite->Texture();
  items.push_back({Queue::Transparent, renderer.SortingLayerId(), renderer.SortingOrder(), distance,
                   [this, geometry, texture = Ref<Texture2D>(texture)] {
                     if (!texture) return;
                     DrawTextured(*geometry, *texture);
                   },
                   renderer.MaskInteraction()});
}

// Adds one item per used cell, with sorting layer and order fixed at 0, so tiles sort among
// themselves by distance.
inline void ReferenceScenePass::CollectTilemap(Tilemap& tilemap, const Camera& camera, std::vector<DrawItem>& items) {
  const Matrix4 model = tilemap.GetTransform().LocalToWorldMatrix();
  for (const Vector3Int& cell : tilemap.UsedCells()) {
    const Sprite* sprite = tilemap.GetSprite(cell);
    if (sprite == nullptr || sprite->Texture() == nullptr) continue;
    const Vector3 corner = tilemap.CellToLocal(cell);
    // The cell's extent is the step to its diagonal neighbour: corners at (2, 3) and (3, 4) give a
    // size of (1, 1). Keeping z the same compares two cells of one layer.
    const Vector3 size = tilemap.CellToLocal(cell + Vector3Int(1, 1, 0)) - corner;
    auto geometry = std::make_shared<GlStripGeometry>();
    // The rectangle holds just x and y, so the cell's depth is added to the matrix instead.
    geometry->AddTexturedQuad(glm::translate(model, Vector3(0, 0, corner.z)), {corner.x, corner.y, size.x, size.y},
                              sprite->UvRect(), Color::White());
    const float distance = glm::length(geometry->Vertices.front().Position - camera.GetTransform().Position());
    items.push_back({Queue::Transparent, 0, 0, distance, [this, geometry, texture = Ref<Texture2D>(sprite->Texture())] {
                       if (!texture) return;
                       DrawTextured(*geometry, *texture);
                     }});
  }
}

inline void ReferenceScenePass::BindMainTexture(Texture* texture) {
  // A texture whose GPU name is 0 is treated like a null one: the shader then uses the plain
  // colour and does not sample.
  const unsigned name = texture != nullptr ? texture->GpuTextureName() : 0;
  glBindTexture(GL_TEXTURE_2D, name);
  _surface.Set("uUseTexture", name != 0 ? 1 : 0);
}

inline void ReferenceScenePass::DrawTextured(const GlStripGeometry& geometry, Texture& texture) {
  // The base stays white and emission black, so the result is the vertex colour times the texture.
  SetLook({.Lit = false, .Fog = false});
  BindMainTexture(&texture);
  DrawStream(geometry.Vertices, geometry.Indices);
  // Lines do not bind a texture themselves, so they count on the item before them having switched
  // texturing off.
  BindMainTexture(nullptr);
}

// Marks the stencil wherever a mask's sprite is opaque enough. It reuses DrawTextured for the
// shape, with colour and depth writes off so that nothing visible is drawn.
inline void ReferenceScenePass::DrawMasks(const std::vector<SpriteMask*>& masks) {
  if (masks.empty()) return;
  glEnable(GL_STENCIL_TEST);
  // ApplyMaskTest leaves the stencil write mask at zero, which would silently block the writes
  // below.
  glStencilMask(0xFF);
  glStencilFunc(GL_ALWAYS, MaskStencil, 0xFF);
  // The mask value is written only where the depth test passes too; a fragment that fails keeps
  // the old stencil.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  for (SpriteMask* mask : masks) {
    const Sprite* sprite = mask->Sprite();
    if (sprite == nullptr || sprite->Texture() == nullptr) continue;
    GlStripGeometry geometry;
    geometry.AddTexturedQuad(mask->GetTransform().LocalToWorldMatrix(), sprite->LocalRect(), sprite->UvRect(),
                             Color::White());
    // A discarded fragment never reaches the stencil, so the cutoff shapes the mask: at 0.2,
    // texels with alpha 0.2 are left out and those with 0.3 are marked.
    _surface.Set("uAlphaCutoff", mask->AlphaCutoff());
    DrawTextured(geometry, *sprite->Texture());
  }
  // The cutoff and colour mask apply to everything drawn afterwards. If they were not put back,
  // the blended queues would lose faint fragments or draw nothing at all.
  _surface.Set("uAlphaCutoff", -1.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
}

inline void ReferenceScenePass::CollectMesh(MeshRenderer& renderer, float distance, std::vector<DrawItem>& items) {
  // Material floats serve as switches, with 0.5 as the threshold.
  const bool transparent = renderer.ResolvedFloat(Material::Surface, 0) >= 0.5f;
  // Blend counts only for transparent surfaces: Surface 0 with Blend 1 still ends up in the opaque
  // queue.
  const bool additive = transparent && renderer.ResolvedFloat(Material::Blend, 0) >= 0.5f;
  const Material* material = renderer.SharedMaterial();
  // Clamping smoothness keeps the shader's exponent between 8 and 128; 0.5 gives 68. A renderer
  // without a material is lit, as is one with any shader other than "Unlit".
  const SurfaceLook look{
      .Base = renderer.ResolvedColor(Material::BaseColor, Color::White()),
      .Emission = renderer.ResolvedColor(Material::EmissionColor, Color::Black()),
      .Smoothness = glm::clamp(renderer.ResolvedFloat(Material::Smoothness, 0.5f), 0.0f, 1.0f),
      .Lit = material == nullptr || material->Shader() != "Unlit",
  };
  const Matrix4 model = renderer.GetTransform().LocalToWorldMatrix();
  // The reference may be captured by the closure because the pass owns the buffer and outlives the
  // items, which are local to Draw.
  const GlMeshBuffer& mesh = *_meshes.at(static_cast<std::size_t>(renderer.Mesh()));
  const Queue queue = additive ? Queue::Additive : transparent ? Queue::Transparent : Queue::Opaque;
  const Ref<Texture> texture = material != nullptr ? material->GetTexture(Material::MainTexture) : nullptr;
  items.push_back(
      {queue, renderer.SortingLayerId(), renderer.SortingOrder(), distance, [this, look, model, &mesh, texture] {
         SetLook(look);
         BindMainTexture(texture.Get());
         _surface.Set("uModel", model);
         // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2,
         // 1, 1) multiplies normals by (0.5, 1, 1).
         _surface.Set("uNormalMatrix", glm::transpose(Inverse(model)));
         // A mirrored object turns its triangles' winding around.
         glFrontFace(glm::determinant(model) < 0 ? GL_CCW : GL_CW);
         // Culling is on just for meshes. Streamed quads and lines are drawn from both sides, so a
         // flipped sprite stays visible.
         glEnable(GL_CULL_FACE);
         mesh.Draw();
         glDisable(GL_CULL_FACE);
         BindMainTexture(nullptr);
       }});
}

inline void ReferenceScenePass::CollectLine(LineRenderer& line, const Camera& camera, std::vector<DrawItem>& items) {
  auto geometry = std::make_shared<GlStripGeometry>();
  geometry->AddLine(line, camera.GetTransform().Position());
  // A line that yields no geometry must stop here, since front() on an empty vector is undefined.
  if (geometry->Empty()) return;
  const float distance = glm::length(geometry->Vertices.front().Position - camera.GetTransform().Position());
  items.push_back({Queue::Transparent, line.SortingLayerId(), line.SortingOrder(), distance, [this, geometry] {
                     SetLook({.Lit = false, .Fog = false});
                     DrawStream(geometry->Vertices, geometry->Indices);
                   }});
}

inline void ReferenceScenePass::CollectParticles(ParticleSystemRenderer& renderer, const Camera& camera,
                                                 std::vector<DrawItem>& items) {
  const auto* system = renderer.GetSceneObject().GetComponent<ParticleSystem>();
  if (system == nullptr || system->Particles().empty()) return;
  const Material* material = renderer.SharedMaterial();
  // The tint applies only if the material itself sets a base colour; otherwise particles keep
  // their own colours.
  const Color tint = material != nullptr && material->Properties().HasColor(Material::BaseColor)
                         ? material->GetColor(Material::BaseColor)
                         : Color::White();
  auto geometry = std::make_shared<GlStripGeometry>();
  const Transform& eye = camera.GetTransform();
  // The quads are spanned by the camera's right and up axes, so they face it whatever the system's
  // own rotation.
  geometry->AddBillboards(system->Particles(), eye.Right(), eye.Up(), tint);
  // The whole system sorts as one item by its object's position, however far its particles have
  // spread.
  const float distance = glm::length(renderer.GetTransform().Position() - eye.Position());
  const Queue queue = renderer.BlendMode() == ParticleBlendMode::Additive ? Queue::Additive : Queue::Transparent;
  const Ref<Texture> texture = material != nullptr ? material->GetTexture(Material::MainTexture) : nullptr;
  items.push_back({queue, renderer.SortingLayerId(), renderer.SortingOrder(), distance, [this, geometry, texture] {
                     // Unlike sprites and lines, particles leave fog on.
                     SetLook({.Lit = false});
                     BindMainTexture(texture.Get());
                     DrawStream(geometry->Vertices, geometry->Indices);
                     BindMainTexture(nullptr);
                   }});
}

inline void ReferenceScenePass::DrawStream(const std::vector<GlVertex>& vertices,
                                           const std::vector<std::uint32_t>& indices) {
  // Streamed vertices are already in world space. The identity has to be set each time, because a
  // mesh drawn before leaves its own matrices in the program.
  _surface.Set("uModel", Matrix4(1));
  _surface.Set("uNormalMatrix", Matrix4(1));
  _stream.Upload(vertices, indices);
  _stream.Draw();
}

inline void ReferenceScenePass::DrawQueue(std::vector<DrawItem>& items, Queue queue) {
  // Pointers are sorted instead of the items, which avoids moving closures and leaves the list
  // intact for the next queue. They stay valid because nothing is added to the list while drawing.
  std::vector<DrawItem*> selected;
  for (DrawItem& item : items) {
    if (item.Kind == queue) selected.push_back(&item);
  }
  if (queue == Queue::Opaque) {
    // Nearest first lets the depth test reject hidden fragments before they are shaded. Sorting
    // layers are ignored here, as depth decides what is visible.
    std::stable_sort(selected.begin(), selected.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->Distance < b->Distance; });
  } else {
    // Layer outranks order, and order outranks distance; ties then go farthest first, as blending
    // needs. An item in layer 0 at distance 5 draws before one in layer 1 at distance 50, and
    // within one layer and order distance 9 draws before 4.
    std::stable_sort(selected.begin(), selected.end(), [](const DrawItem* a, const DrawItem* b) {
      if (a->SortingLayer != b->SortingLayer) return a->SortingLayer < b->SortingLayer;
      if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
      return a->Distance > b->Distance;
    });
  }
  ApplyQueueState(queue == Queue::Opaque, queue == Queue::Additive);
  for (const DrawItem* item : selected) {
    // Set per item, since neighbours in the sorted list can have different mask settings.
    ApplyMaskTest(item->Mask);
    item->Draw();
  }
  glDisable(GL_STENCIL_TEST);
}

}  // namespace TestSupport
