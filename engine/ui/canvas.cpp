/*
 * Tracks the enabled canvases and lays out the root ones. `UpdateLayout` sizes the root rectangle
 * in canvas units, places its transform over the screen or before a camera, and then lays out the
 * elements. Enabling, the late frame hook and `ForceUpdateCanvases` all lead there. The scale
 * factor divides the size and multiplies the transform scale, so the canvas still covers the
 * screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/errors.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_overlay_pass.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/gl/gl_ui_pass.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// The enabled canvases, in the order they were enabled.
std::vector<Ref<Canvas>>& EnabledList() {
  // Holds Refs, so an entry whose canvas was destroyed reads null until it is erased.
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

Canvas::Canvas() {
  // The GL renderer draws canvases through the UI's pass once there is one to draw.
  static const bool registered = [] {
    // Runs for the first canvas constructed only, as part of initializing a function-local static.
    // It registers a maker and creates no pass yet.
    GlOverlayPass::SetMaker([] { return std::make_unique<GlUiPass>(); });
    return true;
  }();
  (void)registered;
}

void Canvas::SetRenderMode(Engine::RenderMode mode) { _renderMode = mode; }

Camera* Canvas::WorldCamera() const { return _worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

void Canvas::SetPlaneDistance(float distance) { _planeDistance = distance; }

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  // An enabled scaler takes precedence; the own factor stays stored and applies again once the
  // scaler is disabled or gone.
  if (scaler != nullptr && scaler->Enabled()) return scaler->ScaleFactorFor(Vector2(Platform::ScreenSize()));
  return _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated comparison so that NaN is rejected too; infinity passes it and is caught
  // by the second test. `UpdateLayout` divides by this factor.
  if (!(factor > 0) || !std::isfinite(factor))
    throw ArgumentOutOfRangeError("A canvas scale factor must be a positive number.");
  _scaleFactor = factor;
}

bool Canvas::IsRootCanvas() const {
  // Starts at the parent, so this canvas's own enabled state does not matter.
  for (const SceneObject* object = GetSceneObject().Parent(); object != nullptr; object = object->Parent()) {
    const Canvas* above = object->GetComponent<Canvas>();
    if (above != nullptr && above->Enabled()) return false;
  }
  return true;
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const SceneObject* object = GetSceneObject().Parent(); object != nullptr; object = object->Parent()) {
    const Canvas* above = object->GetComponent<Canvas>();
    // Keeps climbing after a match, so the last one found is the topmost.
    if (above != nullptr && above->Enabled()) root = above;
  }
  return *root;
}

Camera* Canvas::EventCamera() const {
  const Canvas& root = RootCanvas();
  // Mode and camera come from the root, so those set on a nested canvas have no effect here. A
  // null result makes `UpdateLayout` place the canvas as an overlay.
  if (root._renderMode != Engine::RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = root._worldCamera.Get();
  return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Canvas::UpdateLayout() {
  if (!IsRootCanvas()) return;
  const float scale = ScaleFactor();
  RectTransform& rect = RectTransform::Require(GetSceneObject());
  // A 1920 x 1080 screen at scale 2 gives a rectangle of 960 x 540 canvas units.
  rect.DriveAsRootCanvas(Vector2(Platform::ScreenSize()) / scale);
  if (const Camera* camera = EventCamera()) {
    PlaceBeforeCamera(*camera, scale);
  } else {
    PlaceOverScreen(scale);
  }
  rect.ApplyLayout();
}

void Canvas::ForceUpdateCanvases() {
  // Loops over a copy, so a canvas that joins or leaves the enabled list during layout does not
  // invalidate the iteration.
  for (Canvas* canvas : EnabledCanvases()) {
    if (canvas->IsRootCanvas()) canvas->UpdateLayout();
  }
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
  // Erasing dead entries first keeps null pointers out of the result.
  std::erase_if(EnabledList(), [](const Ref<Canvas>& canvas) { return !canvas; });
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : EnabledList()) canvases.push_back(canvas.Get());
  return canvases;
}

void Canvas::onCreate() { RectTransform::Require(GetSceneObject()); }

void Canvas::onReset() { RectTransform::Require(GetSceneObject()); }

void Canvas::onEnable() {
  EnabledList().emplace_back(this);
  UpdateLayout();
}

void Canvas::onDisable() {
  std::erase_if(EnabledList(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

void Canvas::onLateFrame() { UpdateLayout(); }

void Canvas::PlaceOverScreen(float scale) {
  Transform& transform = GetTransform();
  const Vector2 screen(Platform::ScreenSize());
  // The origin lies at a screen corner, so a 1920 x 1080 screen puts the canvas at (960, 540, 0).
  transform.SetPositionAndRotation({screen.x / 2, screen.y / 2, 0}, glm::identity<Quaternion>());
  transform.SetLocalScale({scale, scale, scale});
}

void Canvas::PlaceBeforeCamera(const Camera& camera, float scale) {
  const Transform& eye = camera.GetTransform();
  // The height the camera sees at the plane. For a perspective camera with a 60 degree field of
  // view and distance 100, it is 2 * 100 * tan(30°), about 115.5.
  const float visibleHeight = camera.Orthographic()
                                  ? 2 * camera.OrthographicSize()
                                  : 2 * _planeDistance * std::tan(glm::radians(camera.FieldOfView()) / 2);
  // Continuing with scale 2 on a screen 1080 pixels high, 115.5 * 2 / 1080 is about 0.214 world
  // units per canvas unit, so the 540 units of canvas height fill the view.
  const float worldPerCanvasUnit = visibleHeight * scale / static_cast<float>(Platform::ScreenSize().y);
  Transform& transform = GetTransform();
  // Sharing the camera's rotation keeps the canvas parallel to the view plane.
  transform.SetPositionAndRotation(eye.Position() + eye.Forward() * _planeDistance, eye.Rotation());
  transform.SetLocalScale({worldPerCanvasUnit, worldPerCanvasUnit, worldPerCanvasUnit});
}

}  // namespace Engine
