#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class RectTransform;

/// Base of every UI element that draws: images and text labels. It has a colour, says whether it
/// takes pointer hits, and carries the transition colour that controls lay over it (tints for
/// highlighted and pressed states, fades of a check mark); transitions fade over unscaled time, so
/// they play while the game is paused. Hits are tested against the element's RectTransform; a
/// graphic adds one to its object when it is created or reset on an object that has none.
class Graphic : public Component {
 public:
  Engine::Color Color() const { return _color; }
  void SetColor(Engine::Color color) { _color = color; }
  /// Whether pointer hits on this element count (off for decoration over a control).
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  /// The transition colour now (white when no transition ran); the renderer multiplies it with `Color`.
  Engine::Color RendererColor() const;
  /// Fades the transition colour to `target` over `duration` seconds of unscaled time (at once when
  /// not positive); without `useAlpha` the alpha stays as it is.
  void CrossFadeColor(Engine::Color target, float duration, bool useAlpha = true);
  /// Fades only the alpha of the transition colour.
  void CrossFadeAlpha(float alpha, float duration);

  RectTransform* GetRectTransform() const;

  /// Whether a hit at the screen point passes every enabled raycast filter on this object and
  /// above, up to the canvas this graphic draws with (see ICanvasRaycastFilter and CanvasGroup).
  bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

 protected:
  Graphic();
  Graphic(const Graphic&) = default;

  void onCreate() override;
  void onReset() override;

 private:
  void FadeTo(Engine::Color target, float duration);

  Engine::Color _color = Engine::Color::White();
  bool _raycastTarget = true;
  Engine::Color _fadeFrom = Engine::Color::White();
  Engine::Color _fadeTo = Engine::Color::White();
  float _fadeStart = 0;
  float _fadeDuration = 0;
};

}  // namespace Engine
