#pragma once

namespace Engine {

class Camera;

/// What the engine draws through. The default is the null backend, which draws nothing, so
/// headless runs and tests never touch a GPU; a real renderer installs itself while it lives.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// Draws one camera's view into its target now (scene, then the camera's post-processing).
  virtual void RenderCamera(Camera& camera) = 0;

  /// The installed backend, or the null backend when none is.
  static RenderBackend& Current();
  /// Installs a backend (not owned; it must uninstall itself before it dies); null restores the
  /// null backend.
  static void SetCurrent(RenderBackend* backend);
};

/// Draws nothing.
class NullRenderBackend final : public RenderBackend {
 public:
  void RenderCamera(Camera& /*camera*/) override {}
};

}  // namespace Engine
