#include "engine/render/gl/gl_scene_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/object_search.h"
#include "engine/math/matrix.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/builtin_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/gl/gl_strip_geometry.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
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
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

/// The stencil value sprite masks write.
constexpr GLint MaskStencil = 1;

void ApplyMaskTest(SpriteMaskInteraction interaction) {
  if (interaction == SpriteMaskInteraction::None) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0x00);
  glStencilFunc(interaction == SpriteMaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, MaskStencil, 0xFF);
}

/// The model matrix of a sprite renderer, mirrored around the pivot for its flips.
Matrix4 SpriteModel(const SpriteRenderer& renderer) {
  const Vector3 flip{renderer.FlipX() ? -1.0f : 1.0f, renderer.FlipY() ? -1.0f : 1.0f, 1.0f};
  return glm::scale(renderer.GetTransform().LocalToWorldMatrix(), flip);
}

}  // namespace

GlScenePass::GlScenePass()
    : _surface(GlShaderSources::SurfaceVertex, GlShaderSources::SurfaceFragment),
      _sky(GlShaderSources::SkyVertex, GlShaderSources::SkyFragment) {
  for (std::size_t i = 0; i < _meshes.size(); ++i) {
    _meshes[i] = std::make_unique<GlMeshBuffer>(BuiltinMeshData(static_cast<BuiltinMesh>(i)));
  }
}

void GlScenePass::Draw(const Camera& camera) {
  if (camera.ClearFlags() == CameraClearFlags::Sky) DrawSky(camera);
  std::vector<DrawItem> items;
  std::vector<SpriteMask*> masks;
  const auto seen = [&camera](const Component& component) {
    return component.IsActiveAndEnabled() && camera.CullingMask().Contains(component.GetSceneObject().Layer());
  };
  for (Renderer* renderer : FindObjectsOfTypeInScenes<Renderer>()) {
    if (!seen(*renderer) || !renderer->Visible()) continue;
    if (auto* mask = dynamic_cast<SpriteMask*>(renderer)) {
      masks.push_back(mask);
    } else {
      Collect(*renderer, camera, items);
    }
  }
  for (Tilemap* tilemap : FindObjectsOfTypeInScenes<Tilemap>()) {
    if (seen(*tilemap)) CollectTilemap(*tilemap, camera, items);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  _surface.Use();
  SetSceneUniforms(camera);
  DrawQueue(items, Queue::Opaque);
  DrawMasks(masks);
  DrawQueue(items, Queue::Transparent);
  DrawQueue(items, Queue::Additive);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlScenePass::DrawSky(const Camera& camera) {
  const SkyGradient sky = SkyGradient::FromMaterial(RenderSettings::SkyMaterial());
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
  _surface.Set("uLightColor", light != nullptr ? Rgb(light->LightColor()) * light->Intensity() : Vector3(0));
  _surface.Set("uAmbientSky", Rgb(RenderSettings::AmbientSkyColor()));
  _surface.Set("uAmbientEquator", Rgb(RenderSettings::AmbientEquatorColor()));
  _surface.Set("uAmbientGround", Rgb(RenderSettings::AmbientGroundColor()));
  _surface.Set("uFogColor", Rgb(RenderSettings::FogColor()));
  _surface.Set("uFogDensity", RenderSettings::FogDensity());
  _surface.Set("uUseTexture", 0);
  _surface.Set("uMainTex", 0);
  _surface.Set("uAlphaCutoff", -1.0f);
}

void GlScenePass::SetLook(const SurfaceLook& look) {
  _surface.Set("uBaseColor", look.Base);
  _surface.Set("uEmission", look.Emission);
  _surface.Set("uSmoothness", look.Smoothness);
  _surface.Set("uLit", look.Lit ? 1 : 0);
  _surface.Set("uFog", look.Fog && RenderSettings::Fog() ? 1 : 0);
}

void GlScenePass::Collect(Renderer& renderer, const Camera& camera, std::vector<DrawItem>& items) {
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

void GlScenePass::CollectSprite(SpriteRenderer& renderer, float distance, std::vector<DrawItem>& items) {
  const Sprite* sprite = renderer.Sprite();
  if (sprite == nullptr || sprite->Texture() == nullptr) return;
  auto geometry = std::make_shared<GlStripGeometry>();
  geometry->AddTexturedQuad(SpriteModel(renderer), sprite->LocalRect(), sprite->UvRect(), renderer.Color());
  Texture2D* texture = sprite->Texture();
  items.push_back({Queue::Transparent, renderer.SortingLayerId(), renderer.SortingOrder(), distance,
                   [this, geometry, texture = Ref<Texture2D>(texture)] {
                     if (!texture) return;
                     DrawTextured(*geometry, *texture);
                   },
                   renderer.MaskInteraction()});
}

void GlScenePass::CollectTilemap(Tilemap& tilemap, const Camera& camera, std::vector<DrawItem>& items) {
  const Matrix4 model = tilemap.GetTransform().LocalToWorldMatrix();
  for (const Vector3Int& cell : tilemap.UsedCells()) {
    const Sprite* sprite = tilemap.GetSprite(cell);
    if (sprite == nullptr || sprite->Texture() == nullptr) continue;
    const Vector3 corner = tilemap.CellToLocal(cell);
    const Vector3 size = tilemap.CellToLocal(cell + Vector3Int(1, 1, 0)) - corner;
    auto geometry = std::make_shared<GlStripGeometry>();
    geometry->AddTexturedQuad(glm::translate(model, Vector3(0, 0, corner.z)), {corner.x, corner.y, size.x, size.y},
                              sprite->UvRect(), Color::White());
    const float distance = glm::length(geometry->Vertices.front().Position - camera.GetTransform().Position());
    items.push_back({Queue::Transparent, 0, 0, distance, [this, geometry, texture = Ref<Texture2D>(sprite->Texture())] {
                       if (!texture) return;
                       DrawTextured(*geometry, *texture);
                     }});
  }
}

void GlScenePass::BindMainTexture(Texture* texture) {
  const unsigned name = texture != nullptr ? texture->GpuTextureName() : 0;
  glBindTexture(GL_TEXTURE_2D, name);
  _surface.Set("uUseTexture", name != 0 ? 1 : 0);
}

void GlScenePass::DrawTextured(const GlStripGeometry& geometry, Texture& texture) {
  SetLook({.Lit = false, .Fog = false});
  BindMainTexture(&texture);
  DrawStream(geometry.Vertices, geometry.Indices);
  BindMainTexture(nullptr);
}

void GlScenePass::DrawMasks(const std::vector<SpriteMask*>& masks) {
  if (masks.empty()) return;
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glStencilFunc(GL_ALWAYS, MaskStencil, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  for (SpriteMask* mask : masks) {
    const Sprite* sprite = mask->Sprite();
    if (sprite == nullptr || sprite->Texture() == nullptr) continue;
    GlStripGeometry geometry;
    geometry.AddTexturedQuad(mask->GetTransform().LocalToWorldMatrix(), sprite->LocalRect(), sprite->UvRect(),
                             Color::White());
    _surface.Set("uAlphaCutoff", mask->AlphaCutoff());
    DrawTextured(geometry, *sprite->Texture());
  }
  _surface.Set("uAlphaCutoff", -1.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
}

void GlScenePass::CollectMesh(MeshRenderer& renderer, float distance, std::vector<DrawItem>& items) {
  const bool transparent = renderer.ResolvedFloat(Material::Surface, 0) >= 0.5f;
  const bool additive = transparent && renderer.ResolvedFloat(Material::Blend, 0) >= 0.5f;
  const Material* material = renderer.SharedMaterial();
  const SurfaceLook look{
      .Base = renderer.ResolvedColor(Material::BaseColor, Color::White()),
      .Emission = renderer.ResolvedColor(Material::EmissionColor, Color::Black()),
      .Smoothness = glm::clamp(renderer.ResolvedFloat(Material::Smoothness, 0.5f), 0.0f, 1.0f),
      .Lit = material == nullptr || material->Shader() != "Unlit",
  };
  const Matrix4 model = renderer.GetTransform().LocalToWorldMatrix();
  const GlMeshBuffer& mesh = *_meshes.at(static_cast<std::size_t>(renderer.Mesh()));
  const Queue queue = additive ? Queue::Additive : transparent ? Queue::Transparent : Queue::Opaque;
  const Ref<Texture> texture = material != nullptr ? material->GetTexture(Material::MainTexture) : nullptr;
  items.push_back(
      {queue, renderer.SortingLayerId(), renderer.SortingOrder(), distance, [this, look, model, &mesh, texture] {
         SetLook(look);
         BindMainTexture(texture.Get());
         _surface.Set("uModel", model);
         _surface.Set("uNormalMatrix", glm::transpose(Inverse(model)));
         // A mirrored object turns its triangles' winding around.
         glFrontFace(glm::determinant(model) < 0 ? GL_CCW : GL_CW);
         glEnable(GL_CULL_FACE);
         mesh.Draw();
         glDisable(GL_CULL_FACE);
         BindMainTexture(nullptr);
       }});
}

void GlScenePass::CollectLine(LineRenderer& line, const Camera& camera, std::vector<DrawItem>& items) {
  auto geometry = std::make_shared<GlStripGeometry>();
  geometry->AddLine(line, camera.GetTransform().Position());
  if (geometry->Empty()) return;
  const float distance = glm::length(geometry->Vertices.front().Position - camera.GetTransform().Position());
  items.push_back({Queue::Transparent, line.SortingLayerId(), line.SortingOrder(), distance, [this, geometry] {
                     SetLook({.Lit = false, .Fog = false});
                     DrawStream(geometry->Vertices, geometry->Indices);
                   }});
}

void GlScenePass::CollectParticles(ParticleSystemRenderer& renderer, const Camera& camera,
                                   std::vector<DrawItem>& items) {
  const auto* system = renderer.GetSceneObject().GetComponent<ParticleSystem>();
  if (system == nullptr || system->Particles().empty()) return;
  const Material* material = renderer.SharedMaterial();
  const Color tint = material != nullptr && material->Properties().HasColor(Material::BaseColor)
                         ? material->GetColor(Material::BaseColor)
                         : Color::White();
  auto geometry = std::make_shared<GlStripGeometry>();
  const Transform& eye = camera.GetTransform();
  geometry->AddBillboards(system->Particles(), eye.Right(), eye.Up(), tint);
  const float distance = glm::length(renderer.GetTransform().Position() - eye.Position());
  const Queue queue = renderer.BlendMode() == ParticleBlendMode::Additive ? Queue::Additive : Queue::Transparent;
  const Ref<Texture> texture = material != nullptr ? material->GetTexture(Material::MainTexture) : nullptr;
  items.push_back({queue, renderer.SortingLayerId(), renderer.SortingOrder(), distance, [this, geometry, texture] {
                     SetLook({.Lit = false});
                     BindMainTexture(texture.Get());
                     DrawStream(geometry->Vertices, geometry->Indices);
                     BindMainTexture(nullptr);
                   }});
}

void GlScenePass::DrawStream(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices) {
  _surface.Set("uModel", Matrix4(1));
  _surface.Set("uNormalMatrix", Matrix4(1));
  _stream.Upload(vertices, indices);
  _stream.Draw();
}

void GlScenePass::DrawQueue(std::vector<DrawItem>& items, Queue queue) {
  std::vector<DrawItem*> selected;
  for (DrawItem& item : items) {
    if (item.Kind == queue) selected.push_back(&item);
  }
  if (queue == Queue::Opaque) {
    std::stable_sort(selected.begin(), selected.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->Distance < b->Distance; });
  } else {
    std::stable_sort(selected.begin(), selected.end(), [](const DrawItem* a, const DrawItem* b) {
      if (a->SortingLayer != b->SortingLayer) return a->SortingLayer < b->SortingLayer;
      if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
      return a->Distance > b->Distance;
    });
  }
  ApplyQueueState(queue == Queue::Opaque, queue == Queue::Additive);
  for (const DrawItem* item : selected) {
    ApplyMaskTest(item->Mask);
    item->Draw();
  }
  glDisable(GL_STENCIL_TEST);
}

}  // namespace Engine
