/*
 * Drives a frame: clears the screen, renders the cameras in the order Camera::AllCameras gives,
 * then draws the overlay on top. RenderCamera also works by itself, drawing one camera straight
 * into its target or through the post-processing scene target. Both get their GPU objects from
 * CurrentGpu, which rebuilds them when their context is no longer live.
 */
#include "engine/render/gl/gl_render_system.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/render/gl/gl_context_stamp.h"
#include "engine/render/gl/gl_draw_calls.h"
#include "engine/render/gl/gl_post_processing.h"
#include "engine/render/gl/gl_scene_pass.h"
#include "engine/render/post_processing_settings.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Bundles what belongs to one GL context, so replacing this single object renews the scene pass
// and the post-processing together.
struct GlRenderSystem::Gpu {
  GlContextStamp Stamp;
  GlScenePass Scene;
  GlPostProcessing Post;
};

namespace {

/// A camera's viewport in whole target pixels.
struct PixelViewport {
  Vector2Int Origin;
  Vector2Int Size;
};

// Rounds the edges and not the size, so neighbouring viewports meet without gap or overlap. Split
// 201 pixels at 100.5: both sides round that edge to 101, giving widths of 101 and 100.
PixelViewport ViewportOf(const Camera& camera) {
  const Rect rect = camera.PixelRect();
  const Vector2Int min{static_cast<int>(std::lround(rect.XMin())), static_cast<int>(std::lround(rect.YMin()))};
  const Vector2Int max{static_cast<int>(std::lround(rect.XMax())), static_cast<int>(std::lround(rect.YMax()))};
  return {min, max - min};
}

bool WantsPostProcessing(const Camera& camera) {
  // A depth-only camera draws over the image of the cameras before it, which a post pass of its
  // own would replace, so it always draws plain.
  if (!PostProcessingSettings::Profile().Enabled || camera.ClearFlags() == CameraClearFlags::DepthOnly) return false;
  const auto* settings = camera.GetSceneObject().GetComponent<CameraRenderSettings>();
  return settings != nullptr && settings->RenderPostProcessing();
}

/// Clears the bound framebuffer inside the viewport as the camera asks.
void Clear(const Camera& camera, PixelViewport viewport) {
  // glClear ignores the viewport but obeys the scissor, which keeps the clear off other cameras'
  // areas.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
  glViewport(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
  // glClear also obeys the write masks, and the scene pass can leave the stencil mask at 0, so all
  // of them are opened first.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  GLbitfield mask = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  if (camera.ClearFlags() != CameraClearFlags::DepthOnly) {
    const Color color = camera.ClearColor();
    glClearColor(color.r, color.g, color.b, color.a);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  glClear(mask);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

GlRenderSystem::GlRenderSystem() { RenderBackend::SetCurrent(this); }

GlRenderSystem::~GlRenderSystem() {
  // Another backend may have been made current since; that one must stay.
  if (&RenderBackend::Current() == this) RenderBackend::SetCurrent(nullptr);
}

GlRenderSystem::Gpu* GlRenderSystem::CurrentGpu() {
  if (GlWindow::Current() == nullptr) return nullptr;
  // The new objects are built before the old ones are destroyed; a mesh buffer whose stamp is dead
  // then skips its GL deletes.
  if (!_gpu || !_gpu->Stamp.IsLive()) _gpu = std::make_unique<Gpu>();
  return _gpu.get();
}

void GlRenderSystem::Render() {
  _lastFrame = {};
  if (CurrentGpu() == nullptr) return;
  GlDrawCalls::ResetCount();
  // What no camera's viewport covers reads black rather than whatever the last frame left.
  const Vector2Int screen = Platform::ScreenSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (Camera* camera : Camera::AllCameras()) RenderCamera(*camera);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  // While no maker is registered this stays null and is tried again next frame.
  if (_overlay == nullptr) _overlay = GlOverlayPass::Make();
  if (_overlay != nullptr) _overlay->Draw(screen);
  _lastFrame.DrawCalls = GlDrawCalls::Count();
}

void GlRenderSystem::RenderCamera(Camera& camera) {
  Gpu* gpu = CurrentGpu();
  const PixelViewport viewport = ViewportOf(camera);
  if (gpu == nullptr || viewport.Size.x <= 0 || viewport.Size.y <= 0) return;
  RenderTexture* texture = camera.TargetTexture();
  const unsigned target = texture != nullptr ? texture->GpuFramebufferName() : 0;
  // Framebuffer 0 is the screen, so a texture without a framebuffer must not fall through to it.
  if (texture != nullptr && target == 0) return;
  if (WantsPostProcessing(camera)) {
    GlFramebuffer& scene = gpu->Post.SceneTarget(viewport.Size);
    scene.Bind();
    // The scene target covers just the viewport, so drawing starts at its own corner; Resolve
    // moves the result to the viewport's origin.
    Clear(camera, {{0, 0}, scene.Size()});
    gpu->Scene.Draw(camera);
    gpu->Post.Resolve(PostProcessingSettings::Profile(), target, viewport.Origin, viewport.Size);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    Clear(camera, viewport);
    gpu->Scene.Draw(camera);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine
