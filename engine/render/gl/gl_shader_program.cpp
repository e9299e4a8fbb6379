/*
 * Compiles and links shader programs and sets their uniforms. The constructor builds both stages
 * with Compile, links them and keeps only the program name; a failure at either step frees what
 * was created and throws with the text InfoLog reads back. The Set overloads find their uniform
 * through Location, which remembers each lookup, and write to whichever program is current, so Use
 * must come before Set.
 */
#include "engine/render/gl/gl_shader_program.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// Shaders and programs have separate GL queries for the same log, hence the flag. The reported
// length includes the terminating zero and is 0 when there is no log; the one-byte minimum then
// still yields an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log.data();
}

GLuint Compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The explicit length is needed because a string_view need not end in a zero.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw InvalidOperationError("Renderer: a built-in shader failed to compile: " + log);
  }
  return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the finished vertex shader has
    // to be released here.
    glDeleteShader(vertex);
    throw;
  }
  _program = glCreateProgram();
  glAttachShader(_program, vertex);
  glAttachShader(_program, fragment);
  glLinkProgram(_program);
  // Attached shaders are only marked for deletion and go away together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    const std::string log = InfoLog(_program, true);
    glDeleteProgram(_program);
    throw InvalidOperationError("Renderer: a built-in shader failed to link: " + log);
  }
}

GlShaderProgram::~GlShaderProgram() {
  if (_stamp.IsLive()) glDeleteProgram(_program);
}

void GlShaderProgram::Use() const { glUseProgram(_program); }

int GlShaderProgram::Location(const std::string& name) {
  const auto found = _locations.find(name);
  if (found != _locations.end()) return found->second;
  const int location = glGetUniformLocation(_program, name.c_str());
  // A missing uniform's -1 is remembered too, so it is looked up once; glUniform calls ignore
  // location -1.
  _locations.emplace(name, location);
  return location;
}

void GlShaderProgram::Set(const std::string& name, int value) { glUniform1i(Location(name), value); }
void GlShaderProgram::Set(const std::string& name, float value) { glUniform1f(Location(name), value); }
void GlShaderProgram::Set(const std::string& name, Vector2 value) {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void GlShaderProgram::Set(const std::string& name, Vector2Int value) { glUniform2i(Location(name), value.x, value.y); }
void GlShaderProgram::Set(const std::string& name, Vector3 value) {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlShaderProgram::Set(const std::string& name, Vector4 value) {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlShaderProgram::Set(const std::string& name, Color value) {
  glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}
void GlShaderProgram::Set(const std::string& name, const Matrix4& value) {
  // GL_FALSE means no transpose: glm already stores matrices column by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Engine
