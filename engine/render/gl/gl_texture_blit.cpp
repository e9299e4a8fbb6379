/*
 * Draws one texture into a framebuffer with scaling, blending or blur, and copies texel rectangles
 * between textures unscaled. Both entry points take the shared GL objects from Objects, then let a
 * SavedState record the caller's GL state and put it back when the function returns. BlitTexture
 * draws a full-screen triangle whose fragment shader works out source texels in integer
 * coordinates, while CopyTextureRegion reads through a private framebuffer and runs no shader.
 * Source and destination should be different textures, as GL leaves reading and writing the same
 * texels in one draw undefined.
 */
#include "engine/render/gl/gl_texture_blit.h"

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/gl/gl_context_stamp.h"
#include "engine/render/gl/gl_full_screen_triangle.h"
#include "engine/render/gl/gl_shader_program.h"
#include "engine/render/gl/gl_shader_sources.h"

namespace Engine::Gl {
namespace {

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

// gl_FragCoord sits at pixel centres, such as 0.5 and 1.5, so truncating gives the destination
// texel 0, 1 and so on. For a point blit from width 4 to width 2, PointTexel turns these into
// source texels 1 and 3; from 2 to 4 the texels are 0, 0, 1, 1.
constexpr const char* SampleMain = R"(
void main() { FragColor = Sample(ivec2(gl_FragCoord.xy)); }
)";

// Averages the 3 x 3 source texels around the mapped one. Fetch clamps to the border, so edge
// texels repeat: at the corner (0,0) that texel counts four times out of nine. Sample is not
// called here, which leaves the filter setting without effect on a blur.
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

/// The GL objects the blits share, made once per context.
struct BlitObjects {
  GlContextStamp Stamp;
  // FragmentCommon has to come first, since it carries the #version line and the functions that
  // the appended main calls.
  GlShaderProgram SampleProgram{GlShaderSources::FullScreenVertex, std::string(FragmentCommon) + SampleMain};
  GlShaderProgram BlurProgram{GlShaderSources::FullScreenVertex, std::string(FragmentCommon) + BlurMain};
  GlFullScreenTriangle Triangle;
  unsigned ReadFramebuffer = 0;

  BlitObjects() { glGenFramebuffers(1, &ReadFramebuffer); }
  ~BlitObjects() {
    // In a later context this name could belong to another framebuffer, so it is deleted only
    // while its own context is live.
    if (Stamp.IsLive()) glDeleteFramebuffers(1, &ReadFramebuffer);
  }
  BlitObjects(const BlitObjects&) = delete;
  BlitObjects& operator=(const BlitObjects&) = delete;
};

// Builds the objects on first use and again after a context change. If building throws, the
// pointer keeps its former value and the next call tries again.
BlitObjects& Objects() {
  static std::unique_ptr<BlitObjects> objects;
  // Objects of an earlier context went with it; they are only forgotten.
  if (!objects || !objects->Stamp.IsLive()) objects = std::make_unique<BlitObjects>();
  return *objects;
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
    // Must be read before the switch to unit 0. Unit 0 then stays active for the object's
    // lifetime, and the blits rely on that when they bind their textures.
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
    // Both branches are needed: a capability that was off may have been switched on meanwhile, as
    // blending is for AlphaBlend.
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
    // Has to precede the glActiveTexture call, because the saved texture belongs to unit 0.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_texture));
    glActiveTexture(static_cast<GLenum>(_activeTexture));
    glBindVertexArray(static_cast<GLuint>(_vertexArray));
    glUseProgram(static_cast<GLuint>(_program));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    // Read and draw targets are saved and restored separately, since a caller may have different
    // framebuffers bound to them.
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
  // Sized from Capabilities, so an entry added to that list is saved, restored and switched off
  // for blits without further changes.
  std::array<GLboolean, Capabilities.size()> _enabled{};
};

// The program must already be in use. _MainTex gets the texture unit number, 0, and not a texture
// name. The sizes must be the real texel sizes, because the shader uses them for both scaling and
// clamping.
void SetUniforms(GlShaderProgram& program, Vector2Int sourceSize, Vector2Int destinationSize,
                 TextureFilterMode filter) {
  program.Set("_MainTex", 0);
  program.Set("_SourceSize", sourceSize);
  program.Set("_DestinationSize", destinationSize);
  program.Set("_Bilinear", filter == TextureFilterMode::Bilinear ? 1 : 0);
}

}  // namespace

void BlitTexture(unsigned sourceTexture, Vector2Int sourceSize, TextureFilterMode filter,
                 unsigned destinationFramebuffer, Vector2Int destinationSize, BlitShader shader) {
  BlitObjects& objects = Objects();
  // Constructed before the first state change below; anything altered earlier would be recorded as
  // the caller's state.
  SavedState saved;
  for (GLenum capability : SavedState::Capabilities) glDisable(capability);
  if (shader == BlitShader::AlphaBlend) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up: source alpha 0.5 over destination alpha
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using GL_SRC_ALPHA there as well would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  // The write mask is not a capability, so the loop above leaves it alone; a channel the caller
  // had masked would otherwise keep its old texels.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destinationFramebuffer);
  // The triangle fills the viewport, so this makes gl_FragCoord run over exactly the destination's
  // texels, starting at 0.
  glViewport(0, 0, destinationSize.x, destinationSize.y);
  // AlphaBlend shares SampleProgram with the plain blit and differs from it just in the blend
  // state set above.
  GlShaderProgram& program = shader == BlitShader::Blur ? objects.BlurProgram : objects.SampleProgram;
  program.Use();
  SetUniforms(program, sourceSize, destinationSize, filter);
  glBindTexture(GL_TEXTURE_2D, sourceTexture);
  objects.Triangle.Draw();
}

void CopyTextureRegion(unsigned sourceTexture, Vector2Int from, Vector2Int size, unsigned destinationTexture,
                       Vector2Int to) {
  const BlitObjects& objects = Objects();
  SavedState saved;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, objects.ReadFramebuffer);
  // Attaching level 0 makes the source texture the read buffer that glCopyTexSubImage2D copies
  // from.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sourceTexture, 0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glBindTexture(GL_TEXTURE_2D, destinationTexture);
  // Both positions are lower-left corners and the texels are copied one to one. The destination
  // rectangle must lie inside the texture, or GL raises an error and copies nothing.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, size.x, size.y);
  // Detaching matters because the framebuffer outlives this call: a texture still attached to it
  // would keep its storage even after being deleted.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace Engine::Gl
