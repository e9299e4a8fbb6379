#pragma once

#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Marks the shape of a sprite, where its alpha exceeds `AlphaCutoff`, as the area that masked
/// sprite renderers are drawn inside or outside of. The mask itself is not visible.
class SpriteMask : public Renderer {
 public:
  Engine::Sprite* Sprite() const { return _sprite.Get(); }
  void SetSprite(Engine::Sprite* sprite) { _sprite = sprite; }
  /// 0..1.
  float AlphaCutoff() const { return _alphaCutoff; }
  void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

 private:
  Ref<Engine::Sprite> _sprite;
  float _alphaCutoff = 0.2f;
};

}  // namespace Engine
