/*
 * Computes the transition colour on demand and decides whether a pointer hit passes the raycast
 * filters. A fade is just four stored values, start and end colour, start time and duration, which
 * RendererColor evaluates at the current unscaled time, so nothing has to be updated per frame.
 * Both CrossFade methods complete their target from RendererColor and hand it to FadeTo.
 */
#include "engine/ui/graphic.h"

#include "engine/animation/animated_color_target.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// Whether the filters among the object's components accept the point. A canvas group that ignores
/// its parents switches off the groups above it (`groupsCount`), not the other filters.
bool FiltersAccept(const SceneObject& object, Vector2 screenPoint, Camera* eventCamera, bool& groupsCount) {
  bool accepted = true;
  for (const auto& component : object.Components()) {
    auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
    if (filter == nullptr || !component->IsActiveAndEnabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
      if (!groupsCount) continue;
      // This group itself is still asked below; the flag stops later groups on this object and
      // those on its parents.
      if (group->IgnoreParentGroups()) groupsCount = false;
    }
    accepted = accepted && filter->IsRaycastLocationValid(screenPoint, eventCamera);
  }
  return accepted;
}

}  // namespace

Graphic::Graphic() {
  // Clips animate "Color.r|g|b|a" and "Alpha" of UI elements.
  static const bool registered = [] {
    // The static initialises once, so the registration runs with the first Graphic constructed
    // here and is not repeated.
    AnimatedColorTarget::Register<Graphic>([](const Graphic& graphic) { return graphic.Color(); },
                                           [](Graphic& graphic, Engine::Color color) { graphic.SetColor(color); });
    return true;
  }();
  (void)registered;
}

Color Graphic::RendererColor() const {
  // Zero means no fade is running, and also keeps the division below from dividing by zero.
  if (_fadeDuration <= 0) return _fadeTo;
  const float progress = (Time::UnscaledSeconds() - _fadeStart) / _fadeDuration;
  return Lerp(_fadeFrom, _fadeTo, progress);
}

void Graphic::CrossFadeColor(Engine::Color target, float duration, bool useAlpha) {
  // Start and end alpha are then equal, so an alpha fade in progress stops where it is.
  if (!useAlpha) target.a = RendererColor().a;
  FadeTo(target, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
  Engine::Color target = RendererColor();
  target.a = alpha;
  FadeTo(target, duration);
}

void Graphic::FadeTo(Engine::Color target, float duration) {
  // Must come first, since RendererColor reads the fields set below; a fade that interrupts
  // another starts from the colour now showing.
  _fadeFrom = RendererColor();
  _fadeTo = target;
  _fadeStart = Time::UnscaledSeconds();
  _fadeDuration = duration > 0 ? duration : 0;
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
  if (!IsActiveAndEnabled()) return false;
  bool groupsCount = true;
  for (const SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
    if (!FiltersAccept(*object, screenPoint, eventCamera, groupsCount)) return false;
    const Canvas* canvas = object->GetComponent<Canvas>();
    // The canvas object's own filters have been asked by now; those above it do not count.
    if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsSortingUnit()) break;
  }
  return true;
}

void Graphic::onCreate() { RectTransform::Require(GetSceneObject()); }

void Graphic::onReset() { RectTransform::Require(GetSceneObject()); }

}  // namespace Engine
