/*
 * Draws three vertices from a vertex array with no attributes set up, counted through GlDrawCalls,
 * and leaves no vertex array bound afterwards.
 */
#include "engine/render/gl/gl_full_screen_triangle.h"

#include <epoxy/gl.h>

#include "engine/render/gl/gl_draw_calls.h"

namespace Engine {

GlFullScreenTriangle::GlFullScreenTriangle() { glGenVertexArrays(1, &_vertexArray); }

GlFullScreenTriangle::~GlFullScreenTriangle() {
  if (_stamp.IsLive()) glDeleteVertexArrays(1, &_vertexArray);
}

void GlFullScreenTriangle::Draw() const {
  glBindVertexArray(_vertexArray);
  GlDrawCalls::Arrays(0, 3);
  glBindVertexArray(0);
}

}  // namespace Engine
