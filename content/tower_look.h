#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {
struct TowerPlan;

/// Gives a tower template its look, lined up with the facade grid: on every floor a front wall of
/// piers and spandrels around framed, glazed windows with dim rooms behind them (lit by the fires
/// burning there, through a `RoomGlow` on each floor), a ground floor with a door under a canopy,
/// side and back walls, and a roof with a parapet, a water tank, cooling units and an antenna.
/// "Homes" are plaster with curtains and balconies, "Offices" glass bands with steel mullions and
/// spandrel panels. Looks only: none of it collides, so the jet meets nothing but the fires.
/// Throws std::invalid_argument for any other style.
void AddTowerLook(Engine::SceneObject& buildingObject, const TowerPlan& plan);

}  // namespace Content
