#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/fire.h"

namespace Engine {
class SceneObject;
}

namespace Content {

/// The fire's light on the facade behind it: an additive glow that grows with the fire's level and
/// flickers. It draws whenever its object is active; the fire spot turns the object on while it
/// burns and off once it is out.
class WallGlow : public Engine::Component {
 public:
  Engine::Ref<TheGame::Fire> FireRef;
  Engine::Ref<Engine::MeshRenderer> RendererRef;
  /// The glow's width and height at the fire's strongest level; weaker levels draw it smaller.
  Engine::Vector2 FullSize{3.6f, 6};

  /// The glow's share of its full size and brightness at the fire's current level, in (0, 1].
  float Strength() const;

 protected:
  void onLateFrame() override;

 private:
  Engine::MaterialPropertyBlock _propertyBlock;
};

/// Adds a glow for `fire` to `spot`, on the facade plane `facadeDistance` behind the spot's origin,
/// its bottom at the spot's base. The glow's object starts switched off.
WallGlow& AddWallGlow(Engine::SceneObject& spot, TheGame::Fire& fire, float facadeDistance);

}  // namespace Content
