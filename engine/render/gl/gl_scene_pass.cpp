/*
 * Draws all a camera sees in the loaded scenes. Draw first collects renderers and tilemap cells
 * into _items, with generated triangles in _geometry, then draws the opaque queue, the sprite
 * masks into the stencil, and the transparent and additive queues. For each queue DrawQueue sorts
 * the items, MakeBatches merges neighbours of equal state, and DrawBatch issues one instanced draw
 * per batch. The surface shader, _instanceBuffer and _stream are shared by masks and queues, so
 * each step uploads its own data before drawing and puts back the state the next one relies on.
 */
#include "engine/render/gl/gl_scene_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/object_search.h"
#include "engine/math/matrix.h"
#include "engine/particles/particle_system.h"
#include "engine/render/builtin_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_draw_calls.h"
#include "engine/render/gl/gl_shader_sources.h"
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

namespace Engine {
namespace {

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// RenderSettings::Sun when it is live, else the brightest enabled directional light.
const Light* MainLight() {
  if (const Light* sun = RenderSettings::Sun(); sun != nullptr && sun->IsActiveAndEnabled()) return sun;
  const Light* brightest = nullptr;
  for (const Light* light : FindObjectsOfTypeInScenes<Light>()) {
    if (!light->IsActiveAndEnabled() || light->Type() != LightType::Directional) continue;
    // The strict comparison keeps the first light found when intensities are equal.
    if (brightest == nullptr || light->Intensity() > brightest->Intensity()) brightest = light;
  }
  return brightest;
}

/// Sets the blend state of a queue; blended queues test depth but do not write it.
void ApplyQueueState(bool opaque, bool additive) {
  glDepthMask(opaque ? GL_TRUE : GL_FALSE);
  if (opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (additive) {
    // Adds colour weighted by source alpha and leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.25 + 0.25 = 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

/// The stencil value sprite masks write.
constexpr GLint MaskStencil = 1;

// Limits the next draws to pixels inside or outside the masks, with stencil writes off so that
// drawing cannot change the masks. Where no mask was drawn the stencil still has its cleared 0, so
// VisibleInsideMask shows nothing there and the outside test passes.
void ApplyMaskTest(SpriteMaskInteraction interaction) {
  if (interaction == SpriteMaskInteraction::None) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0x00);
  glStencilFunc(interaction == SpriteMaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, MaskStencil, 0xFF);
}

// A result of 0 stands for no texture; DrawBatch and DrawMasks derive uUseTexture from it.
unsigned TextureName(Texture* texture) { return texture != nullptr ? texture->GpuTextureName() : 0; }

GlInstance MeshInstance(const Matrix4& model) {
  // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2 turns the
  // tangent (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0), whose dot
  // product is still 0. The model matrix must be invertible for this.
  return {.Model = model, .NormalMatrix = glm::mat3(glm::transpose(Inverse(model)))};
}

/// The model matrix of a sprite renderer, mirrored around the pivot for its flips.
Matrix4 SpriteModel(const SpriteRenderer& renderer) {
  const Vector3 flip{renderer.FlipX() ? -1.0f : 1.0f, renderer.FlipY() ? -1.0f : 1.0f, 1.0f};
  // The flip multiplies from the right, so it acts in the sprite's local space before rotation and
  // position; a local x of 0.3 becomes -0.3 when FlipX is set.
  return glm::scale(renderer.GetTransform().LocalToWorldMatrix(), flip);
}

}  // namespace

GlScenePass::GlScenePass()
    : _surface(GlShaderSources::SurfaceVertex, GlShaderSources::SurfaceFragment),
      _sky(GlShaderSources::SkyVertex, GlShaderSources::SkyFragment) {
  for (std::size_t i = 0; i < _meshes.size(); ++i) {
    // The slot number equals the BuiltinMesh value, which lets an item's Mesh index this array
    // directly. BuiltinMesh values must therefore run from 0 without gaps up to the array's size.
    _meshes[i] = std::make_unique<GlMeshBuffer>(BuiltinMeshData(static_cast<BuiltinMesh>(i)));
  }
}

void GlScenePass::Draw(const Camera& camera) {
  if (camera.ClearFlags() == CameraClearFlags::Sky) DrawSky(camera);
  // Items refer to their geometry by index, so both lists must be emptied together. As members
  // they keep their capacity from one camera to the next.
  _items.clear();
  _geometry.clear();
  std::vector<SpriteMask*> masks;
  const auto seen = [&camera](const Component& component) {
    return component.IsActiveAndEnabled() && camera.CullingMask().Contains(component.GetSceneObject().Layer());
  };
  for (Renderer* renderer : FindObjectsOfTypeInScenes<Renderer>()) {
    if (!seen(*renderer) || !renderer->Visible()) continue;
    // Masks write no colour, so they stay out of the queues and are drawn between the opaque and
    // the blended ones.
    if (auto* mask = dynamic_cast<SpriteMask*>(renderer)) {
      masks.push_back(mask);
    } else {
      Collect(*renderer, camera);
    }
  }
  for (Tilemap* tilemap : FindObjectsOfTypeInScenes<Tilemap>()) {
    if (seen(*tilemap)) CollectTilemap(*tilemap, camera);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The uniform calls from here on, including those in DrawMasks and DrawBatch, target this
  // program, so it is made current after the sky has used its own.
  _surface.Use();
  SetSceneUniforms(camera);
  DrawQueue(Queue::Opaque);
  DrawMasks(masks);
  DrawQueue(Queue::Transparent);
  DrawQueue(Queue::Additive);
  // DrawQueue turns depth writes off for blended queues, so they are turned on again for whoever
  // draws next.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlScenePass::DrawSky(const Camera& camera) {
  const SkyGradient sky = SkyGradient::FromMaterial(RenderSettings::SkyMaterial());
  // The sky neither tests nor writes depth, so it fills the view and whatever is drawn later
  // covers it.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  _sky.Use();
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

void GlScenePass::SetSceneUniforms(const Camera& camera) {
  _surface.Set("uViewProjection", camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  _surface.Set("uCameraPosition", camera.GetTransform().Position());
  const Light* light = MainLight();
  _surface.Set("uLightDirection", light != nullptr ? light->GetTransform().Forward() : Vector3(0, -1, 0));
  // Without a main light the colour is black, so the direction chosen above is merely a valid
  // placeholder and the ambient colours remain.
  _surface.Set("uLightColor", light != nullptr ? Rgb(light->LightColor()) * light->Intensity() : Vector3(0));
  _surface.Set("uAmbientSky", Rgb(RenderSettings::AmbientSkyColor()));
  _surface.Set("uAmbientEquator", Rgb(RenderSettings::AmbientEquatorColor()));
  _surface.Set("uAmbientGround", Rgb(RenderSettings::AmbientGroundColor()));
  _surface.Set("uFogColor", Rgb(RenderSettings::FogColor()));
  _surface.Set("uFogDensity", RenderSettings::FogDensity());
  _surface.Set("uUseTexture", 0);
  _surface.Set("uMainTex", 0);
  // DrawMasks sets a cutoff for each mask and returns to this value, which the queues draw with.
  _surface.Set("uAlphaCutoff", -1.0f);
}

void GlScenePass::Collect(Renderer& renderer, const Camera& camera) {
  // Measured to the object's origin, not its nearest point, so large overlapping transparent
  // objects can sort differently from how they look. Lines work out their own distance in
  // CollectLine.
  const float distance = glm::length(renderer.GetTransform().Position() - camera.GetTransform().Position());
  // A renderer of none of these types adds no item.
  if (auto* mesh = dynamic_cast<MeshRenderer*>(&renderer)) {
    CollectMesh(*mesh, distance);
  } else if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) {
    CollectLine(*line, camera);
  } else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(&renderer)) {
    CollectParticles(*particles, camera);
  } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    CollectSprite(*sprite, distance);
  }
}

// Stores one piece of generated geometry and the unlit item that refers to it. Callers leave Mesh
// at its default and put colours into the vertices instead of the instance, so differently tinted
// pieces can still share a batch. Fog needs both the caller's wish and the global setting.
void GlScenePass::AddStreamItem(DrawItem item, GlStripGeometry geometry, bool fog) {
  item.Instance.Lit = 0;
  item.Instance.Fog = fog && RenderSettings::Fog() ? 1 : 0;
  // Taken before the push, this is the index the geometry is about to get.
  item.Geometry = _geometry.size();
  _geometry.push_back(std::move(geometry));
  _items.push_back(item);
}

void GlScenePass::CollectSprite(SpriteRenderer& renderer, float distance) {
  const Sprite* sprite = renderer.Sprite();
  // Without a sprite or its texture there is nothing to draw, so no item is added.
  if (sprite == nullptr || sprite->Texture() == nullptr) return;
  GlStripGeometry geometry;
  geometry.AddTexturedQuad(SpriteModel(renderer), sprite->LocalRect(), sprite->UvRect(), renderer.Color());
  AddStreamItem({.Kind = Queue::Transparent,
                 .SortingLayer = renderer.SortingLayerId(),
                 .SortingOrder = renderer.SortingOrder(),
                 .Distance = distance,
                 .Mask = renderer.MaskInteraction(),
                 .Texture = TextureName(sprite->Texture())},
                std::move(geometry), false);
}

void GlScenePass::CollectTilemap(Tilemap& tilemap, const Camera& camera) {
  const Matrix4 model = tilemap.GetTransform().LocalToWorldMatrix();
  for (const Vector3Int& cell : tilemap.UsedCells()) {
    const Sprite* sprite = tilemap.GetSprite(cell);
    if (sprite == nullptr || sprite->Texture() == nullptr) continue;
    const Vector3 corner = tilemap.CellToLocal(cell);
    // The cell's size is the distance to its diagonal neighbour's corner. If cell (2, 3, 0) starts
    // at (1, 1.5) and (3, 4, 0) at (1.5, 2), the quad is 0.5 by 0.5.
    const Vector3 size = tilemap.CellToLocal(cell + Vector3Int(1, 1, 0)) - corner;
    GlStripGeometry geometry;
    // The rectangle holds just x and y, so the cell's height goes in through the matrix.
    geometry.AddTexturedQuad(glm::translate(model, Vector3(0, 0, corner.z)), {corner.x, corner.y, size.x, size.y},
                             sprite->UvRect(), Color::White());
    // Each cell sorts by its own first corner, already in world space, so other sprites can fall
    // between the cells of one tilemap.
    const float distance = glm::length(geometry.Vertices.front().Position - camera.GetTransform().Position());
    AddStreamItem({.Kind = Queue::Transparent,
                   .SortingLayer = 0,
                   .SortingOrder = 0,
                   .Distance = distance,
                   .Texture = TextureName(sprite->Texture())},
                  std::move(geometry), false);
  }
}

// Writes MaskStencil wherever a mask's quad passes the cutoff and depth tests, leaving colour and
// depth alone. All masks write the same value, so overlapping ones act as their union. It must run
// after the opaque queue, whose depth hides masks behind solid objects, and before the blended
// queues that test the stencil.
void GlScenePass::DrawMasks(const std::vector<SpriteMask*>& masks) {
  if (masks.empty()) return;
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glStencilFunc(GL_ALWAYS, MaskStencil, 0xFF);
  // The value is replaced only where the depth test passes too; a mask pixel behind an opaque
  // surface leaves the stencil as it is.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const GlInstance unlit{.Lit = 0, .Fog = 0};
  // One instance serves every mask, since their transforms are already in the vertices. DrawQueue
  // uploads its own instances later, so nothing is lost by overwriting the buffer.
  _instanceBuffer.Upload({&unlit, 1});
  for (SpriteMask* mask : masks) {
    const Sprite* sprite = mask->Sprite();
    if (sprite == nullptr || sprite->Texture() == nullptr) continue;
    GlStripGeometry geometry;
    geometry.AddTexturedQuad(mask->GetTransform().LocalToWorldMatrix(), sprite->LocalRect(), sprite->UvRect(),
                             Color::White());
    _surface.Set("uAlphaCutoff", mask->AlphaCutoff());
    const unsigned texture = TextureName(sprite->Texture());
    glBindTexture(GL_TEXTURE_2D, texture);
    _surface.Set("uUseTexture", texture != 0 ? 1 : 0);
    _stream.Upload(geometry.Vertices, geometry.Indices);
    _stream.DrawInstanced(0, _stream.IndexCount(), _instanceBuffer, 0, 1);
  }
  _surface.Set("uAlphaCutoff", -1.0f);
  // The blended queues come next and would draw nothing visible with colour writes still off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
}

void GlScenePass::CollectMesh(MeshRenderer& renderer, float distance) {
  const bool transparent = renderer.ResolvedFloat(Material::Surface, 0) >= 0.5f;
  // Blend counts only on a transparent surface: Surface 1 with Blend 1 is additive, while Surface
  // 0 with Blend 1 stays opaque.
  const bool additive = transparent && renderer.ResolvedFloat(Material::Blend, 0) >= 0.5f;
  const Material* material = renderer.SharedMaterial();
  const Matrix4 model = renderer.GetTransform().LocalToWorldMatrix();
  GlInstance instance = MeshInstance(model);
  instance.BaseColor = renderer.ResolvedColor(Material::BaseColor, Color::White());
  instance.Emission = renderer.ResolvedColor(Material::EmissionColor, Color::Black());
  instance.Smoothness = glm::clamp(renderer.ResolvedFloat(Material::Smoothness, 0.5f), 0.0f, 1.0f);
  // A mesh without a material is lit, as is one whose shader has any name but "Unlit".
  instance.Lit = material == nullptr || material->Shader() != "Unlit" ? 1 : 0;
  instance.Fog = RenderSettings::Fog() ? 1 : 0;
  _items.push_back({.Kind = additive      ? Queue::Additive
                            : transparent ? Queue::Transparent
                                          : Queue::Opaque,
                    .SortingLayer = renderer.SortingLayerId(),
                    .SortingOrder = renderer.SortingOrder(),
                    .Distance = distance,
                    .Mesh = static_cast<int>(renderer.Mesh()),
                    .Texture = material != nullptr ? TextureName(material->GetTexture(Material::MainTexture)) : 0,
                    // A mirrored object turns its triangles' winding around.
                    .Mirrored = glm::determinant(model) < 0,
                    .Instance = instance});
}

void GlScenePass::CollectLine(LineRenderer& line, const Camera& camera) {
  GlStripGeometry geometry;
  geometry.AddLine(line, camera.GetTransform().Position());
  if (geometry.Empty()) return;
  // A line is sorted as a whole by its first generated vertex.
  const float distance = glm::length(geometry.Vertices.front().Position - camera.GetTransform().Position());
  AddStreamItem({.Kind = Queue::Transparent,
                 .SortingLayer = line.SortingLayerId(),
                 .SortingOrder = line.SortingOrder(),
                 .Distance = distance},
                std::move(geometry), false);
}

void GlScenePass::CollectParticles(ParticleSystemRenderer& renderer, const Camera& camera) {
  const auto* system = renderer.GetSceneObject().GetComponent<ParticleSystem>();
  if (system == nullptr || system->Particles().empty()) return;
  const Material* material = renderer.SharedMaterial();
  // The material's colour is used only if it was set; otherwise the particles keep their own
  // colours under a white tint.
  const Color tint = material != nullptr && material->Properties().HasColor(Material::BaseColor)
                         ? material->GetColor(Material::BaseColor)
                         : Color::White();
  GlStripGeometry geometry;
  const Transform& eye = camera.GetTransform();
  // The camera's right and up axes span the quads, so they face this camera and must be generated
  // again for another.
  geometry.AddBillboards(system->Particles(), eye.Right(), eye.Up(), tint);
  AddStreamItem({.Kind = renderer.BlendMode() == ParticleBlendMode::Additive ? Queue::Additive : Queue::Transparent,
                 .SortingLayer = renderer.SortingLayerId(),
                 .SortingOrder = renderer.SortingOrder(),
                 .Distance = glm::length(renderer.GetTransform().Position() - eye.Position()),
                 .Texture = material != nullptr ? TextureName(material->GetTexture(Material::MainTexture)) : 0},
                std::move(geometry), true);
}

// Merges neighbouring items of equal state without reordering them, filling _instances and
// _streamed as it goes. Two equal streamed quads followed by two copies of a mesh give two
// batches: the first has instance 0 and 12 indices from 0, the second has instances 1 and 2 and
// the mesh's own index count. Batches point into _items, so that list must not change until they
// are drawn.
std::vector<GlScenePass::Batch> GlScenePass::MakeBatches(const std::vector<const DrawItem*>& sorted) {
  std::vector<Batch> batches;
  _instances.clear();
  _streamed.Vertices.clear();
  _streamed.Indices.clear();
  // Streamed pieces share their one instance, so they join only pieces that look the same.
  const auto sameState = [](const DrawItem& a, const DrawItem& b) {
    return a.Mesh == b.Mesh && a.Texture == b.Texture && a.Mask == b.Mask && a.Mirrored == b.Mirrored &&
           (a.Mesh != StreamMesh || a.Instance == b.Instance);
  };
  for (const DrawItem* item : sorted) {
    const bool joins = !batches.empty() && sameState(*batches.back().First, *item);
    const bool newInstance = !joins || item->Mesh != StreamMesh;
    if (newInstance) _instances.push_back(item->Instance);
    if (!joins) {
      // The instance was pushed just above, hence size minus 1, but the item's indices are not
      // appended yet, so the current index count is where this batch starts.
      batches.push_back({item, _instances.size() - 1, 0, _streamed.Indices.size(), 0});
    }
    Batch& batch = batches.back();
    if (newInstance) ++batch.InstanceCount;
    if (item->Mesh == StreamMesh) {
      const GlStripGeometry& piece = _geometry[item->Geometry];
      // A piece's indices count from its own first vertex and must be shifted to its place in the
      // joint list: index 2 of a second four-vertex quad becomes 6.
      const auto offset = static_cast<std::uint32_t>(_streamed.Vertices.size());
      _streamed.Vertices.insert(_streamed.Vertices.end(), piece.Vertices.begin(), piece.Vertices.end());
      for (const std::uint32_t index : piece.Indices) _streamed.Indices.push_back(offset + index);
      batch.IndexCount += static_cast<int>(piece.Indices.size());
    } else {
      // Assigned and not added up, because further copies raise the instance count while the index
      // range stays that of one mesh.
      batch.IndexCount = _meshes.at(static_cast<std::size_t>(item->Mesh))->IndexCount();
    }
  }
  return batches;
}

void GlScenePass::DrawBatch(const Batch& batch) {
  const DrawItem& state = *batch.First;
  ApplyMaskTest(state.Mask);
  glBindTexture(GL_TEXTURE_2D, state.Texture);
  _surface.Set("uUseTexture", state.Texture != 0 ? 1 : 0);
  if (state.Mesh == StreamMesh) {
    // Streamed quads can be mirrored by a flip or turned away from the camera, so both sides are
    // drawn.
    glDisable(GL_CULL_FACE);
    _stream.DrawInstanced(batch.FirstIndex, batch.IndexCount, _instanceBuffer, batch.FirstInstance, 1);
    return;
  }
  // Built-in meshes are wound clockwise at the front. A mirroring transform reverses that, and
  // changing the front face with it keeps the same side culled.
  glFrontFace(state.Mirrored ? GL_CCW : GL_CW);
  glEnable(GL_CULL_FACE);
  _meshes.at(static_cast<std::size_t>(state.Mesh))
      ->DrawInstanced(0, batch.IndexCount, _instanceBuffer, batch.FirstInstance, batch.InstanceCount);
}

void GlScenePass::DrawQueue(Queue queue) {
  std::vector<const DrawItem*> selected;
  for (const DrawItem& item : _items) {
    if (item.Kind == queue) selected.push_back(&item);
  }
  if (selected.empty()) return;
  if (queue == Queue::Opaque) {
    // Opaque surfaces hide each other whatever their order, so copies of one mesh are gathered.
    std::stable_sort(selected.begin(), selected.end(), [](const DrawItem* a, const DrawItem* b) {
      // State comes before distance so that items MakeBatches can join end up side by side. Within
      // a group the nearest is first, which lets the depth test reject hidden pixels behind it.
      if (a->Mesh != b->Mesh) return a->Mesh < b->Mesh;
      if (a->Texture != b->Texture) return a->Texture < b->Texture;
      if (a->Mirrored != b->Mirrored) return a->Mirrored < b->Mirrored;
      return a->Distance < b->Distance;
    });
  } else {
    std::stable_sort(selected.begin(), selected.end(), [](const DrawItem* a, const DrawItem* b) {
      // Layer, then order, then farthest first, since blending needs what lies behind to be drawn
      // already. An item of order 1 at distance 9 still covers one of order 0 at distance 2. Full
      // ties keep the order of collection.
      if (a->SortingLayer != b->SortingLayer) return a->SortingLayer < b->SortingLayer;
      if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
      return a->Distance > b->Distance;
    });
  }
  const std::vector<Batch> batches = MakeBatches(selected);
  // The whole queue is uploaded before its first draw, because the batches address these shared
  // buffers by offset.
  _instanceBuffer.Upload(_instances);
  if (!_streamed.Empty()) _stream.Upload(_streamed.Vertices, _streamed.Indices);
  ApplyQueueState(queue == Queue::Opaque, queue == Queue::Additive);
  for (const Batch& batch : batches) DrawBatch(batch);
  // Masks and the next queue start without the culling and stencil test that the last batch may
  // have left on.
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace Engine
