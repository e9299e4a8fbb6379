#pragma once

#include <memory>

#include "engine/render/gl/gl_frame_statistics.h"
#include "engine/render/gl/gl_overlay_pass.h"
#include "engine/render/render_backend.h"
#include "engine/systems/runtime_system.h"

namespace Engine {

class GlPostProcessing;
class GlScenePass;

/// The OpenGL renderer. While it lives it is the render backend; added to the runtime, it draws
/// each frame: every enabled camera on an active object by depth into its target (the default
/// framebuffer sized Platform::ScreenSize, or its target texture), each through the post-processing
/// pass when its CameraRenderSettings ask for it and the profile is enabled, then the overlay (the
/// UI, see GlOverlayPass) on the screen. Draws nothing while no GL context is current; GPU objects
/// of a context that went away are forgotten and made again in the new one. The caller presents
/// the frame.
class GlRenderSystem final : public RuntimeSystem, public RenderBackend {
 public:
  GlRenderSystem();
  ~GlRenderSystem() override;
  GlRenderSystem(const GlRenderSystem&) = delete;
  GlRenderSystem& operator=(const GlRenderSystem&) = delete;

  void Render() override;
  void RenderCamera(Camera& camera) override;
  /// What the last Render drew; zero before the first one and for a frame drawn without a context.
  const GlFrameStatistics& LastFrameStatistics() const { return _lastFrame; }

 private:
  struct Gpu;
  /// The GPU objects of the current context, made on first use; null without a context.
  Gpu* CurrentGpu();

  std::unique_ptr<Gpu> _gpu;
  std::unique_ptr<GlOverlayPass> _overlay;  // made once a maker is registered
  GlFrameStatistics _lastFrame;
};

}  // namespace Engine
