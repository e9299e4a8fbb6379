#pragma once

#include <cstddef>
#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_context_stamp.h"

namespace Engine {

/// What the surface shader reads once per drawn copy of a mesh: attributes 4–7 the model matrix,
/// 8–10 the normal matrix, 11 the base colour, 12 the emission, 13 smoothness, lighting and fog.
struct GlInstance {
  Matrix4 Model{1};
  glm::mat3 NormalMatrix{1};
  Color BaseColor = Color::White();
  Color Emission = Color::Black();
  float Smoothness = 0.5f;
  /// 1 lit by the main light and the ambient light, 0 unlit.
  float Lit = 1;
  /// 1 under the scene's fog, 0 clear of it.
  float Fog = 1;

  bool operator==(const GlInstance&) const = default;
};

/// A buffer of instances on the GPU, owned by this object and filled anew for each batch of draws.
/// Made only while a context is current.
class GlInstanceBuffer {
 public:
  GlInstanceBuffer();
  ~GlInstanceBuffer();
  GlInstanceBuffer(const GlInstanceBuffer&) = delete;
  GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

  void Upload(std::span<const GlInstance> instances);
  /// Points the instance attributes of the bound vertex array at the instances from `first` on.
  void Attach(std::size_t first) const;

 private:
  GlContextStamp _stamp;
  unsigned _buffer = 0;
};

}  // namespace Engine
