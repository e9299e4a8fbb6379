#include "engine/render/mesh_renderer.h"

namespace Engine {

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
