#pragma once

#include "engine/platform/gl_window.h"

namespace Engine {

/// Remembers the GL context a GPU object was made in, so that an object outliving its context
/// is forgotten instead of deleting names that now belong to another context.
class GlContextStamp {
 public:
  GlContextStamp() : _generation(GlWindow::ContextGeneration()) {}

  /// Whether the context it was made in is still the current one.
  bool IsLive() const { return GlWindow::Current() != nullptr && GlWindow::ContextGeneration() == _generation; }

 private:
  unsigned _generation;
};

}  // namespace Engine
