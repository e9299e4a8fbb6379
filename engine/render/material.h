#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"

namespace Engine {

class Texture;

/// How a surface is drawn: a shader by name and its property values. Materials are resources owned
/// by the asset store and shared by the renderers that use them.
///
/// The renderer reads these properties (renderer overrides first, then the material):
/// - "_BaseColor" (colour, white when absent): the surface colour and its alpha;
/// - "_EmissionColor" (colour, none when absent): light the surface gives off itself;
/// - "_Smoothness" (number 0–1, 0.5): the size and strength of the light's highlight;
/// - "_Surface" (number): 0 opaque (the default), 1 transparent;
/// - "_Blend" (number, transparent surfaces): 0 alpha blending (the default), 1 additive;
/// - "_MainTex" (texture): multiplies the colour, by the mesh's texture coordinates.
/// Shaders: "Lit" (the default) takes the main light, ambient light and fog; "Unlit" draws the
/// colour as it is (still fogged). Sky materials ("Sky/Gradient") are described by SkyGradient.
class Material : public Object {
 public:
  static constexpr const char* BaseColor = "_BaseColor";
  static constexpr const char* EmissionColor = "_EmissionColor";
  static constexpr const char* Smoothness = "_Smoothness";
  static constexpr const char* Surface = "_Surface";
  static constexpr const char* Blend = "_Blend";
  static constexpr const char* MainTexture = "_MainTex";

  explicit Material(std::string name = {}, std::string shader = "Lit")
      : Object(std::move(name)), _shader(std::move(shader)) {}

  const std::string& Shader() const { return _shader; }
  void SetShader(std::string shader) { _shader = std::move(shader); }

  /// The material's own property values ("_BaseColor" and friends).
  MaterialPropertyBlock& Properties() { return _properties; }
  const MaterialPropertyBlock& Properties() const { return _properties; }
  void SetColor(const std::string& name, Color value) { _properties.SetColor(name, value); }
  Color GetColor(const std::string& name) const { return _properties.GetColor(name); }
  void SetFloat(const std::string& name, float value) { _properties.SetFloat(name, value); }
  float GetFloat(const std::string& name) const { return _properties.GetFloat(name); }
  /// Textures by name; the material does not own them. Null removes the entry.
  void SetTexture(const std::string& name, Texture* texture);
  /// The texture under that name, or null (also once it is destroyed).
  Texture* GetTexture(const std::string& name) const;

 private:
  std::string _shader;
  MaterialPropertyBlock _properties;
  std::vector<std::pair<std::string, Ref<Texture>>> _textures;
};

}  // namespace Engine
