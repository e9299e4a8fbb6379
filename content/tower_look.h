#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {
struct TowerPlan;

/// Gives a tower template its look: per floor a concrete slab, a back wall, side walls and a band of
/// dark windows behind the fire points, and a roof on top. Looks only: none of it collides, so the
/// jet meets nothing but the fires.
void AddTowerLook(Engine::SceneObject& buildingObject, const TowerPlan& plan);

}  // namespace Content
