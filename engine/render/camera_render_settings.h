#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The render pipeline's per-camera settings, on the camera's scene object: whether the camera's
/// image goes through the post-processing pass (tone mapping, bloom, vignette).
class CameraRenderSettings final : public Component {
 public:
  bool RenderPostProcessing() const { return _renderPostProcessing; }
  void SetRenderPostProcessing(bool enabled) { _renderPostProcessing = enabled; }

 private:
  bool _renderPostProcessing = true;
};

}  // namespace Engine
