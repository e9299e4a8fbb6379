#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// How a Filled image reveals itself as its fill amount grows.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A picture in a UI rectangle: a sprite (any picture resource; none draws a plain colour
/// rectangle) tinted by the colour, and for Filled images the part of it that shows (bars, timers).
class Image final : public Graphic {
 public:
  Image() = default;
  Image(const Image&) = default;

  Object* Sprite() const { return _sprite.Get(); }
  void SetSprite(const Object* sprite) { _sprite = sprite; }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  Engine::FillMethod FillMethod() const { return _fillMethod; }
  void SetFillMethod(Engine::FillMethod method) { _fillMethod = method; }
  /// The shown part of a Filled image, kept within [0, 1].
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  /// Which edge (or, radially, which quarter) the fill starts from: 0 left / bottom, 1 right / top.
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  /// Keep the sprite's aspect inside the rectangle instead of stretching it.
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

 private:
  Ref<Object> _sprite;
  ImageType _type = ImageType::Simple;
  Engine::FillMethod _fillMethod = Engine::FillMethod::Horizontal;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace Engine
