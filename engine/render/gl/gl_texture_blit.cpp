#include "engine/render/gl/gl_texture_blit.h"

#include <epoxy/gl.h>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/gl_window.h"

namespace Engine::Gl {
namespace {

constexpr const char* VertexSource = R"(#version 330 core
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shared by the blit shaders: the texel mapping of the CPU blits (engine/render/texel/texel_blit).
constexpr const char* FragmentCommon = R"(#version 330 core
uniform sampler2D _MainTex;
uniform ivec2 _SourceSize;
uniform ivec2 _DestinationSize;
uniform bool _Bilinear;
out vec4 FragColor;

ivec2 PointTexel(ivec2 p) { return ((2 * p + 1) * _SourceSize) / (2 * _DestinationSize); }
vec4 Fetch(ivec2 t) { return texelFetch(_MainTex, clamp(t, ivec2(0), _SourceSize - 1), 0); }
vec4 SampleBilinear(ivec2 p) {
  vec2 s = (vec2(p) + 0.5) * vec2(_SourceSize) / vec2(_DestinationSize) - 0.5;
  vec2 f = floor(s);
  ivec2 i = ivec2(f);
  vec2 t = s - f;
  vec4 bottom = mix(Fetch(i), Fetch(i + ivec2(1, 0)), t.x);
  vec4 top = mix(Fetch(i + ivec2(0, 1)), Fetch(i + ivec2(1, 1)), t.x);
  return mix(bottom, top, t.y);
}
vec4 Sample(ivec2 p) { return _Bilinear ? SampleBilinear(p) : Fetch(PointTexel(p)); }
)";

constexpr const char* SampleMain = R"(
void main() { FragColor = Sample(ivec2(gl_FragCoord.xy)); }
)";

constexpr const char* BlurMain = R"(
void main() {
  ivec2 centre = PointTexel(ivec2(gl_FragCoord.xy));
  vec4 sum = vec4(0.0);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) sum += Fetch(centre + ivec2(dx, dy));
  }
  FragColor = sum / 9.0;
}
)";

unsigned CompileShader(GLenum kind, std::initializer_list<const char*> parts) {
  const GLuint shader = glCreateShader(kind);
  const std::vector<const char*> sources(parts);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("Blit shader does not compile: ") + log.data());
  }
  return shader;
}

unsigned LinkProgram(const char* fragmentMain) {
  const GLuint vertex = CompileShader(GL_VERTEX_SHADER, {VertexSource});
  const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, {FragmentCommon, fragmentMain});
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    glDeleteProgram(program);
    throw std::runtime_error("Blit shader does not link.");
  }
  return program;
}

/// The GL objects the blits share, made once per context.
struct BlitObjects {
  unsigned Generation = 0;
  unsigned SampleProgram = 0;
  unsigned BlurProgram = 0;
  unsigned EmptyVertexArray = 0;
  unsigned ReadFramebuffer = 0;
};

BlitObjects& Objects() {
  static BlitObjects objects;
  if (objects.Generation != GlWindow::ContextGeneration() || objects.SampleProgram == 0) {
    // Objects of an earlier context went with it; only the names are forgotten.
    objects = {};
    objects.SampleProgram = LinkProgram(SampleMain);
    objects.BlurProgram = LinkProgram(BlurMain);
    glGenVertexArrays(1, &objects.EmptyVertexArray);
    glGenFramebuffers(1, &objects.ReadFramebuffer);
    objects.Generation = GlWindow::ContextGeneration();
  }
  return objects;
}

/// The state a blit or copy changes, put back when it ends.
class SavedState {
 public:
  SavedState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_readFramebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_activeTexture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
    glGetIntegerv(GL_BLEND_SRC_RGB, &_blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &_blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &_blendSrcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &_blendDstAlpha);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &_blendEquationRgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &_blendEquationAlpha);
    glGetBooleanv(GL_COLOR_WRITEMASK, _colorMask.data());
    for (std::size_t i = 0; i < Capabilities.size(); ++i) _enabled[i] = glIsEnabled(Capabilities[i]);
  }
  ~SavedState() {
    for (std::size_t i = 0; i < Capabilities.size(); ++i) {
      if (_enabled[i] == GL_TRUE) {
        glEnable(Capabilities[i]);
      } else {
        glDisable(Capabilities[i]);
      }
    }
    glColorMask(_colorMask[0], _colorMask[1], _colorMask[2], _colorMask[3]);
    glBlendEquationSeparate(static_cast<GLenum>(_blendEquationRgb), static_cast<GLenum>(_blendEquationAlpha));
    glBlendFuncSeparate(static_cast<GLenum>(_blendSrcRgb), static_cast<GLenum>(_blendDstRgb),
                        static_cast<GLenum>(_blendSrcAlpha), static_cast<GLenum>(_blendDstAlpha));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_texture));
    glActiveTexture(static_cast<GLenum>(_activeTexture));
    glBindVertexArray(static_cast<GLuint>(_vertexArray));
    glUseProgram(static_cast<GLuint>(_program));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_readFramebuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_drawFramebuffer));
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

  /// Switched off for the blit: nothing but the shader (and its own blending) decides the texels.
  static constexpr std::array<GLenum, 5> Capabilities{GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE,
                                                      GL_STENCIL_TEST};

 private:
  GLint _drawFramebuffer = 0;
  GLint _readFramebuffer = 0;
  std::array<GLint, 4> _viewport{};
  GLint _program = 0;
  GLint _vertexArray = 0;
  GLint _activeTexture = GL_TEXTURE0;
  GLint _texture = 0;
  GLint _blendSrcRgb = GL_ONE;
  GLint _blendDstRgb = GL_ZERO;
  GLint _blendSrcAlpha = GL_ONE;
  GLint _blendDstAlpha = GL_ZERO;
  GLint _blendEquationRgb = GL_FUNC_ADD;
  GLint _blendEquationAlpha = GL_FUNC_ADD;
  std::array<GLboolean, 4> _colorMask{};
  std::array<GLboolean, Capabilities.size()> _enabled{};
};

void SetUniforms(unsigned program, Vector2Int sourceSize, Vector2Int destinationSize, TextureFilterMode filter) {
  glUniform1i(glGetUniformLocation(program, "_MainTex"), 0);
  glUniform2i(glGetUniformLocation(program, "_SourceSize"), sourceSize.x, sourceSize.y);
  glUniform2i(glGetUniformLocation(program, "_DestinationSize"), destinationSize.x, destinationSize.y);
  glUniform1i(glGetUniformLocation(program, "_Bilinear"), filter == TextureFilterMode::Bilinear ? 1 : 0);
}

}  // namespace

void BlitTexture(unsigned sourceTexture, Vector2Int sourceSize, TextureFilterMode filter,
                 unsigned destinationFramebuffer, Vector2Int destinationSize, BlitShader shader) {
  const BlitObjects& objects = Objects();
  SavedState saved;
  for (GLenum capability : SavedState::Capabilities) glDisable(capability);
  if (shader == BlitShader::AlphaBlend) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destinationFramebuffer);
  glViewport(0, 0, destinationSize.x, destinationSize.y);
  const unsigned program = shader == BlitShader::Blur ? objects.BlurProgram : objects.SampleProgram;
  glUseProgram(program);
  SetUniforms(program, sourceSize, destinationSize, filter);
  glBindTexture(GL_TEXTURE_2D, sourceTexture);
  glBindVertexArray(objects.EmptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void CopyTextureRegion(unsigned sourceTexture, Vector2Int from, Vector2Int size, unsigned destinationTexture,
                       Vector2Int to) {
  const BlitObjects& objects = Objects();
  SavedState saved;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, objects.ReadFramebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sourceTexture, 0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glBindTexture(GL_TEXTURE_2D, destinationTexture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, size.x, size.y);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace Engine::Gl
