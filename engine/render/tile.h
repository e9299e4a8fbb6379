#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace Engine {

/// What a tilemap cell shows: a sprite. A resource shared by every cell that uses it.
class Tile : public Object {
 public:
  explicit Tile(std::string name = {}, Engine::Sprite* sprite = nullptr) : Object(std::move(name)), _sprite(sprite) {}

  Engine::Sprite* Sprite() const { return _sprite.Get(); }
  void SetSprite(Engine::Sprite* sprite) { _sprite = sprite; }

 private:
  Ref<Engine::Sprite> _sprite;
};

}  // namespace Engine
