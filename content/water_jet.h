#pragma once

namespace TheGame {
class Weapon;
namespace Shooting {
class TrajectorySimulation;
}
}  // namespace TheGame

namespace Content {

/// Gives the weapon its visible, audible jet: a line renderer drawn along the trajectory's latest
/// polyline, in water colour (light blue-white, slightly transparent, brighter core) and tapering
/// from the nozzle outwards, shown only while the weapon's ShotTimer runs; water droplet particles
/// taken from the mass spawner's pools that fly along the arc with it; at every shot a splash at
/// the arc's end point (from the pool) that sprays and paints wet decals on the facade canvas when
/// it hits it; the jet loop ("Jet" clip, SFX group) while spraying, a "Splash" one-shot on hits
/// with small random pitch. All of it hangs under a "Water Jet" child of the weapon's object, and
/// the per-shot splash is bound to `ShotTimer.OnComplete`. The pools are those of the scene's
/// mass spawner (see `AddWaterEffects`).
void AddWaterJet(TheGame::Weapon& weapon, TheGame::Shooting::TrajectorySimulation& jet);

}  // namespace Content
