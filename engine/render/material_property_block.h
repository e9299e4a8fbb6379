#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

/// Per-renderer overrides of material properties (colours, numbers, vectors by name), applied on top
/// of the renderer's material without changing the shared material. A value type: renderers keep a
/// copy, `GetPropertyBlock` hands one out and `SetPropertyBlock` takes one back.
class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& name, Color value);
  /// The colour under that name; black with alpha 0 when the block does not hold it.
  Color GetColor(const std::string& name) const;
  bool HasColor(const std::string& name) const;

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const;

  void SetVector(const std::string& name, Vector4 value);
  Vector4 GetVector(const std::string& name) const;

  bool IsEmpty() const { return _colors.empty() && _floats.empty() && _vectors.empty(); }
  void Clear();

  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

 private:
  template <class T>
  using Table = std::vector<std::pair<std::string, T>>;

  Table<Color> _colors;
  Table<float> _floats;
  Table<Vector4> _vectors;
};

}  // namespace Engine
