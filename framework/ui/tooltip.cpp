/*
 * Shows, places and hides one panel. A showing prepares the panel once, activates its object and
 * starts a routine that reaches ShowNow after the delay. From then on each late frame moves the
 * panel, until HideNow clears the flag.
 */
#include "framework/ui/tooltip.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Orvane::UI {

void Tooltip::Show(Engine::Vector3 offset, float delay) {
  if (!_prepared) Prepare();
  _offset = offset;
  _activationDelay = delay;
  GetSceneObject().SetActive(true);
  StopAllRoutines();
  StartRoutine(ShowDelayed(_activationDelay));
}

void Tooltip::Show() {
  // Preparing has to come first here: the default offset is read as an argument before the other
  // Show runs, and would still be zero.
  if (!_prepared) Prepare();
  Show(_defaultOffset, 0);
}

void Tooltip::Hide() {
  HideNow();
  GetSceneObject().SetActive(false);
}

void Tooltip::onStart() {
  if (_prepared) return;
  Prepare();
  Hide();
}

void Tooltip::onLateFrame() {
  if (!_isInShow) return;
  _rectTransform->GetTransform().SetPosition(PlacementPoint());
}

void Tooltip::Prepare() {
  _parentCanvas = GetComponentInParent<Engine::Canvas>(true);
  _rectTransform = &Engine::RectTransform::Require(GetSceneObject());
  _defaultOffset = GetTransform().Position();
  _prepared = true;
}

void Tooltip::ShowNow() {
  if (TooltipBackground) TooltipBackground->SetActive(true);
  _isInShow = true;
  OnShow.Invoke();
}

void Tooltip::HideNow() {
  if (TooltipBackground) TooltipBackground->SetActive(false);
  _isInShow = false;
  OnHide.Invoke();
}

Engine::FrameRoutine Tooltip::ShowDelayed(float delay) {
  if (delay > 0) co_await Engine::WaitSeconds{delay};
  ShowNow();
}

Engine::Vector3 Tooltip::PlacementPoint() const {
  Engine::Vector3 point = _offset;
  if (MouseFollow) point += Engine::Input::MousePosition();
  const Engine::Camera* camera = _parentCanvas ? _parentCanvas->EventCamera() : nullptr;
  if (camera == nullptr) return point;
  Engine::Vector3 world = camera->ScreenToWorldPoint(point);
  // The offset's z serves only as depth for the camera conversion; the panel itself stays in the z
  // = 0 plane.
  world.z = 0;
  return world;
}

}  // namespace Orvane::UI
