/*
 * Builds a fresh list of UI geometry on each draw, brings the glyph textures up to date, uploads
 * vertices and indices, and draws the batches one by one. Gpu holds the GL objects across frames;
 * it is made at the first draw that has something to show and replaced once its context is gone.
 * The order is fixed: build the list, then SyncPages, then DrawBatches, where a batch sets its
 * fill and scissor before its elements are drawn. CapabilityScope puts back the four enable flags
 * that the pass changes.
 */
#include "engine/ui/gl/gl_ui_pass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/platform/gl_window.h"
#include "engine/render/gl/gl_context_stamp.h"
#include "engine/render/gl/gl_draw_calls.h"
#include "engine/render/gl/gl_shader_program.h"
#include "engine/render/texture.h"
#include "engine/ui/draw/ui_draw_list_builder.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

// Positions are pixels with y = 0 at the bottom edge. On a screen 800 wide, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5 in clip space.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uFill: 0 the vertex colour, 1 glyph coverage as alpha, 2 a tinted texture.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uFill;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (uFill == 1) color.a *= texture(uTexture, vUv).r;
  else if (uFill == 2) color *= texture(uTexture, vUv);
  fragColor = color;
}
)";

/// Switches a capability for the pass and puts it back as it was afterwards.
class CapabilityScope {
 public:
  // The member initialisers read the old state before the body changes it.
  CapabilityScope(GLenum capability, bool enabled) : _capability(capability), _was(glIsEnabled(capability) == GL_TRUE) {
    Set(enabled);
  }
  ~CapabilityScope() { Set(_was); }
  CapabilityScope(const CapabilityScope&) = delete;
  CapabilityScope& operator=(const CapabilityScope&) = delete;

 private:
  void Set(bool enabled) const { enabled ? glEnable(_capability) : glDisable(_capability); }

  GLenum _capability;
  bool _was;
};

struct PageTexture {
  GLuint Name = 0;
  // The atlas page revision whose pixels the texture holds; SyncPages uploads again when the two
  // differ.
  std::uint64_t Revision = 0;
};

}  // namespace

/// The pass's GL objects, all made in the context `Stamp` remembers.
struct GlUiPass::Gpu {
  GlContextStamp Stamp;
  GlShaderProgram Program{VertexSource, FragmentSource};
  GLuint VertexArray = 0;
  GLuint VertexBuffer = 0;
  GLuint IndexBuffer = 0;
  std::vector<PageTexture> Pages;

  Gpu() {
    Program.Use();
    // The sampler stays on unit 0, the unit BindFill activates, so setting it once is enough.
    Program.Set("uTexture", 0);
    glUseProgram(0);
    glGenVertexArrays(1, &VertexArray);
    glGenBuffers(1, &VertexBuffer);
    glGenBuffers(1, &IndexBuffer);
    glBindVertexArray(VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
    // The vertex array records this binding, so it is left in place; unbinding the index buffer
    // while the array is bound would remove it from the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    // The attribute also remembers the buffer now bound to GL_ARRAY_BUFFER, which is why that
    // binding can be cleared at the end.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
  }

  ~Gpu() {
    // Objects of a context that is gone went with it.
    if (!Stamp.IsLive()) return;
    for (const PageTexture& page : Pages) glDeleteTextures(1, &page.Name);
    glDeleteBuffers(1, &IndexBuffer);
    glDeleteBuffers(1, &VertexBuffer);
    glDeleteVertexArrays(1, &VertexArray);
  }

  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Uploads the atlas pages that are new or have grown since the last upload.
  void SyncPages(const GlyphAtlas& atlas) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Coverage rows are read as one byte per pixel without padding. With an alignment of 4, a page
    // 510 wide would be read as rows of 512 bytes and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < atlas.Pages().size(); ++i) {
      const GlyphAtlasPage& page = atlas.Pages()[i];
      // Textures are appended in atlas order, so a batch's GlyphPage indexes `Pages` directly.
      if (i == Pages.size()) {
        Pages.push_back({});
        glGenTextures(1, &Pages.back().Name);
        glBindTexture(GL_TEXTURE_2D, Pages.back().Name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Any value other than the page's own revision will do: it makes the check below fail, so
        // the new texture gets its first upload.
        Pages.back().Revision = page.Revision + 1;
      }
      if (Pages[i].Revision == page.Revision) continue;
      glBindTexture(GL_TEXTURE_2D, Pages[i].Name);
      // The whole page is sent and its storage specified anew, so a page may also change size. The
      // single channel arrives in the shader as red.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.Width, page.Height, 0, GL_RED, GL_UNSIGNED_BYTE, page.Coverage.data());
      Pages[i].Revision = page.Revision;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  }

  // Needs VertexArray to be bound, because the index buffer binding goes to whichever vertex array
  // is current.
  void Upload(const UiDrawList& list) const {
    glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
  }

  /// Binds what the batch samples; false when it cannot draw (no texture to be had).
  bool BindFill(const UiBatch& batch) {
    // A batch with neither fill below keeps both zeros: the shader then uses the vertex colour and
    // samples nothing.
    GLuint texture = 0;
    int fill = 0;
    if (batch.Fill == UiFill::GlyphPage) {
      if (batch.GlyphPage < 0 || static_cast<std::size_t>(batch.GlyphPage) >= Pages.size()) return false;
      texture = Pages[static_cast<std::size_t>(batch.GlyphPage)].Name;
      fill = 1;
    } else if (batch.Fill == UiFill::Texture) {
      texture = batch.Texture != nullptr ? batch.Texture->GpuTextureName() : 0;
      if (texture == 0) return false;
      fill = 2;
    }
    Program.Set("uFill", fill);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    return true;
  }

  static void Scissor(const UiBatch& batch) {
    if (!batch.Clip) {
      // The batch before may have left the test on with its own rectangle.
      glDisable(GL_SCISSOR_TEST);
      return;
    }
    glEnable(GL_SCISSOR_TEST);
    const Rect& clip = *batch.Clip;
    // Rounds outwards so that partly covered pixels stay visible: a clip from 10.4 to 20.2 starts
    // at 10 and is 21 - 10 = 11 wide. GL also counts scissor rows from the bottom, so y needs no
    // flip.
    const auto x = static_cast<GLint>(std::floor(clip.XMin()));
    const auto y = static_cast<GLint>(std::floor(clip.YMin()));
    glScissor(x, y, static_cast<GLsizei>(std::ceil(clip.XMax())) - x, static_cast<GLsizei>(std::ceil(clip.YMax())) - y);
  }

  void DrawBatches(const UiDrawList& list, Vector2Int screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    const CapabilityScope blend(GL_BLEND, true);
    const CapabilityScope depth(GL_DEPTH_TEST, false);
    const CapabilityScope cull(GL_CULL_FACE, false);
    // Scissor switches this flag per batch; the scope restores the caller's value after the last
    // one.
    const CapabilityScope scissor(GL_SCISSOR_TEST, false);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Program.Use();
    Program.Set("uScreen", Vector2(screenSize));
    glBindVertexArray(VertexArray);
    Upload(list);
    for (const UiBatch& batch : list.Batches()) {
      if (!BindFill(batch)) continue;
      Scissor(batch);
      GlDrawCalls::Elements(batch.FirstIndex, static_cast<int>(batch.IndexCount));
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
  }
};

GlUiPass::GlUiPass() = default;

// Defined here because destroying the unique_ptr needs the complete Gpu type, which the header
// only declares.
GlUiPass::~GlUiPass() = default;

void GlUiPass::Draw(Vector2Int screenSize) {
  // The vertex shader divides by the screen size, so an empty size must not get through.
  if (GlWindow::Current() == nullptr || screenSize.x <= 0 || screenSize.y <= 0) return;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // Runs before SyncPages, so that pages the atlas gains or changes during the build are uploaded
  // before a batch samples them.
  const UiDrawList list = UiDrawListBuilder(FontLibrary::Shared(), atlas).Build(screenSize);
  if (list.Empty()) return;
  // With a dead stamp the destructor deletes nothing. The new Gpu starts without pages, so
  // SyncPages uploads the whole atlas again.
  if (_gpu != nullptr && !_gpu->Stamp.IsLive()) _gpu.reset();
  if (_gpu == nullptr) _gpu = std::make_unique<Gpu>();
  _gpu->SyncPages(atlas);
  _gpu->DrawBatches(list, screenSize);
}

}  // namespace Engine
