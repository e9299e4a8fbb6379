#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

/// The kit the props, the fire engine and the weapon models are built with: built-in shapes in shared
/// "Lit" materials.
namespace Content::ModelKit {

/// The "Lit" material of this name: made with these values on first use, found by name after.
Engine::Material& SharedMaterial(const std::string& name, Engine::Color color, float smoothness = 0.3f,
                                 Engine::Color emission = Engine::Color::Black());

/// One built-in shape under `parent`: centred at `centre`, turned by `euler` degrees, scaled to `size`.
Engine::SceneObject& AddShape(Engine::SceneObject& parent, const std::string& name, Engine::BuiltinMesh mesh,
                              Engine::Vector3 centre, Engine::Vector3 size, Engine::Vector3 euler,
                              Engine::Material& material);

}  // namespace Content::ModelKit
