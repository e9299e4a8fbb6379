#pragma once

namespace Engine {

/// What the GL renderer did to draw one frame.
struct GlFrameStatistics {
  /// Every camera's scene, post-processing and the UI.
  int DrawCalls = 0;
};

}  // namespace Engine
