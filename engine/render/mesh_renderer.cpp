/*
 * Resolves a mesh's colours and numbers from the renderer's own override first, then its material,
 * then a default, and lets animation clips drive the base colour through that override.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/animation/animated_color_target.h"

namespace Engine {
namespace {

const std::string MeshColorProperty = "_BaseColor";

}  // namespace

MeshRenderer::MeshRenderer() {
  // Clips animate "Color.r|g|b|a" and "Alpha" of meshes through this renderer's own override.
  static const bool registered = [] {
    // The static initialiser runs once, when the first MeshRenderer is constructed, however many
    // follow.
    AnimatedColorTarget::Register<MeshRenderer>(
        [](const MeshRenderer& renderer) { return renderer.EffectiveColor(MeshColorProperty); },
        [](MeshRenderer& renderer, Color color) {
          // The current block is fetched first so that overrides under other names remain in the
          // one handed back.
          MaterialPropertyBlock block;
          renderer.GetPropertyBlock(block);
          block.SetColor(MeshColorProperty, color);
          renderer.SetPropertyBlock(block);
        });
    return true;
  }();
  (void)registered;
}

// White is used only without a material; a material lacking the name yields its zero colour,
// whereas ResolvedColor returns the caller's fallback.
Color MeshRenderer::EffectiveColor(const std::string& name) const {
  if (_propertyBlock.HasColor(name)) return _propertyBlock.GetColor(name);
  if (const Material* material = _material.Get()) return material->GetColor(name);
  return Color::White();
}

Color MeshRenderer::ResolvedColor(const std::string& name, Color fallback) const {
  if (_propertyBlock.HasColor(name)) return _propertyBlock.GetColor(name);
  const Material* material = _material.Get();
  return material != nullptr && material->Properties().HasColor(name) ? material->GetColor(name) : fallback;
}

float MeshRenderer::ResolvedFloat(const std::string& name, float fallback) const {
  if (_propertyBlock.HasFloat(name)) return _propertyBlock.GetFloat(name);
  const Material* material = _material.Get();
  return material != nullptr && material->Properties().HasFloat(name) ? material->Properties().GetFloat(name)
                                                                      : fallback;
}

}  // namespace Engine
