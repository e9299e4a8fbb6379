#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

/// Makes the "Victim" template: a person (about 1.75 units tall, feet at the origin, facing -z
/// towards the street) with a `TheGame::Victim`, six looks (`SkinVariants`: clothes, hair and skin
/// colours), an animator playing the idles of `VictimIdleController` (waving both arms, jumping and
/// waving one, leaning on the sill and beckoning), a ragdoll on `VictimLayer` and `OnKill` bound to
/// `TurnOnRagdoll`, `Explode`, the leap out of the window and the end of its calls. While alive
/// it calls for help on the mixer's "Voice" group after random pauses of a few seconds.
/// Make the game's mixer and the help-call clips first; instantiate it under a `BuildingFloor`,
/// standing just behind a window opening.
Engine::SceneObject& CreateVictimTemplate();

}  // namespace Content
