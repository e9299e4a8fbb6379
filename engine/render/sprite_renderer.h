#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// How a sprite renderer is cut by the sprite masks.
enum class SpriteMaskInteraction : std::int32_t {
  None = 0,
  /// Drawn only inside the masks.
  VisibleInsideMask = 1,
  /// Drawn only outside the masks.
  VisibleOutsideMask = 2,
};

/// Draws a sprite in its object's x/y plane, tinted by `Color` and optionally mirrored.
class SpriteRenderer : public Renderer {
 public:
  Engine::Sprite* Sprite() const { return _sprite.Get(); }
  void SetSprite(Engine::Sprite* sprite) { _sprite = sprite; }
  Engine::Color Color() const { return _color; }
  void SetColor(Engine::Color color) { _color = color; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

 private:
  Ref<Engine::Sprite> _sprite;
  Engine::Color _color = Engine::Color::White();
  bool _flipX = false;
  bool _flipY = false;
  SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace Engine
