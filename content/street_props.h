#pragma once

namespace Engine {
class Scene;
}

namespace Content {

/// Pavement, kerbs, road markings, street lamps, hydrants, barriers, traffic cones and a few neighbouring low
/// buildings and trees, around a tower whose facade spans x in [-towerWidth/2, towerWidth/2] at z = 0 and whose
/// front door is at the pavement; the street runs along x in front of it (z from -3 to -27, pavements beyond).
/// Everything between z = -2 and the player's camera stays at most 3 units high, so that the camera sees the
/// tower over it, and the onlookers' areas (x in [-25, -10] and [10, 25], z in [-12, -4]) are left free, fenced
/// by barriers. Looks only: no colliders. Everything sits under one root object, "Street Props".
void AddStreetProps(Engine::Scene& scene, float towerWidth);

}  // namespace Content
