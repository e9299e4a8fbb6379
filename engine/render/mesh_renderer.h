#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace Engine {

/// The built-in meshes a mesh renderer can draw.
enum class BuiltinMesh { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

/// Draws one built-in mesh with a material, plus this renderer's own property overrides.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer();

  BuiltinMesh Mesh() const { return _mesh; }
  void SetMesh(BuiltinMesh mesh) { _mesh = mesh; }

  Material* SharedMaterial() const { return _material.Get(); }
  void SetSharedMaterial(Material* material) { _material = material; }

  /// Copies this renderer's overrides into `block` (replacing what it held).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
  /// Replaces this renderer's overrides with a copy of `block`.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
  bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }

  /// The colour drawn for a property: the override when there is one, else the material's.
  Color EffectiveColor(const std::string& name) const;
  /// The override when there is one, else the material's value, else `fallback`.
  Color ResolvedColor(const std::string& name, Color fallback) const;
  float ResolvedFloat(const std::string& name, float fallback) const;

 private:
  BuiltinMesh _mesh = BuiltinMesh::Cube;
  Ref<Material> _material;
  MaterialPropertyBlock _propertyBlock;
};

}  // namespace Engine
