#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {
struct TowerPlan;

/// Texels of the wet-paint canvas per world unit: coarse enough to stay cheap on the biggest tower.
inline constexpr int WetPaintPixelsPerUnit = 12;

/// Adds the tower's splash surface: one thin box collider over the whole facade (x in [-Width/2,
/// Width/2], y in [0, TowerHeight], at z = 0, on `BuildingLayer`) carrying an
/// `Orvane::VFX::DecalsCanvas` whose sprite shows the wet decals just in front of the wall, with a
/// sprite mask built from a tilemap by `Orvane::VFX::MakeTilemapMask` so wet paint shows on the
/// walls and not across the window openings (FacadeGrid: one opening per bay per floor, from
/// WindowSill to WindowHead, WindowWidth wide, centred on BayCentreX). The tilemap has one cell
/// per bay and floor, all showing the same bay tile, and is never drawn itself.
void AddWetFacade(Engine::SceneObject& buildingObject, const TowerPlan& plan);

}  // namespace Content
