#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };

/// A light source. The scene's main light is a directional one; it shines along its object's
/// forward axis.
class Light : public Component {
 public:
  LightType Type() const { return _type; }
  void SetType(LightType type) { _type = type; }
  Color LightColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  float Range() const { return _range; }
  void SetRange(float range) { _range = range; }

 private:
  LightType _type = LightType::Directional;
  Color _color = Color::White();
  float _intensity = 1.0f;
  float _range = 10.0f;
};

}  // namespace Engine
