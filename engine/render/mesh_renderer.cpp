#include "engine/render/mesh_renderer.h"

namespace Engine {

Color MeshRenderer::EffectiveColor(const std::string& name) const {
  if (_propertyBlock.HasColor(name)) return _propertyBlock.GetColor(name);
  if (const Material* material = _material.Get()) return material->GetColor(name);
  return Color::White();
}

}  // namespace Engine
