#pragma once

#include "engine/render/gl/gl_context_stamp.h"

namespace Engine {

/// One triangle covering the viewport, its corners made by the vertex shader from the vertex
/// index (the core profile still wants a vertex array bound, which this owns).
class GlFullScreenTriangle {
 public:
  GlFullScreenTriangle();
  ~GlFullScreenTriangle();
  GlFullScreenTriangle(const GlFullScreenTriangle&) = delete;
  GlFullScreenTriangle& operator=(const GlFullScreenTriangle&) = delete;

  void Draw() const;

 private:
  GlContextStamp _stamp;
  unsigned _vertexArray = 0;
};

}  // namespace Engine
