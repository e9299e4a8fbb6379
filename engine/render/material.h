#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/material_property_block.h"

namespace Engine {

/// How a surface is drawn: a shader by name and its property values. Materials are resources owned
/// by the asset store and shared by the renderers that use them.
class Material : public Object {
 public:
  explicit Material(std::string name = {}, std::string shader = "Lit") : Object(std::move(name)), _shader(std::move(shader)) {}

  const std::string& Shader() const { return _shader; }
  void SetShader(std::string shader) { _shader = std::move(shader); }

  /// The material's own property values ("_BaseColor" and friends).
  MaterialPropertyBlock& Properties() { return _properties; }
  const MaterialPropertyBlock& Properties() const { return _properties; }
  void SetColor(const std::string& name, Color value) { _properties.SetColor(name, value); }
  Color GetColor(const std::string& name) const { return _properties.GetColor(name); }

 private:
  std::string _shader;
  MaterialPropertyBlock _properties;
};

}  // namespace Engine
