#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_context_stamp.h"

namespace Engine {

/// A linked GLSL 3.30 program of one vertex and one fragment shader, owned by this object; a
/// shader made of shared pieces is given them joined into one source. Made only while a context
/// is current; a compile or link failure throws InvalidOperationError with the driver's log,
/// since a broken built-in shader is a programming error.
class GlShaderProgram {
 public:
  GlShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~GlShaderProgram();
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;

  void Use() const;
  /// Setters for the uniform of that name; names the program does not use are ignored.
  void Set(const std::string& name, int value);
  void Set(const std::string& name, float value);
  void Set(const std::string& name, Vector2 value);
  void Set(const std::string& name, Vector2Int value);
  void Set(const std::string& name, Vector3 value);
  void Set(const std::string& name, Vector4 value);
  void Set(const std::string& name, Color value);
  void Set(const std::string& name, const Matrix4& value);

 private:
  int Location(const std::string& name);

  GlContextStamp _stamp;
  unsigned _program = 0;
  std::unordered_map<std::string, int> _locations;
};

}  // namespace Engine
