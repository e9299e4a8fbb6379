#pragma once

namespace Engine {
class SceneObject;
}
namespace TheGame {
class Fire;
class Smoke;
}  // namespace TheGame

namespace Content {

/// Adds the smoke column that rises from a fire spot: a soft dark plume on its own object (starting
/// switched off) with a `Smoke` and the health it fades by. The column stands `facadeDistance`
/// behind the spot's origin, just in front of the facade.
TheGame::Smoke& AddSmoke(Engine::SceneObject& spot, float facadeDistance);

/// Makes the smoke as thick as `fire` now burns: its health becomes the fire's health left from
/// the current level down to the weakest (so it thins to nothing as the fire is put out), its
/// opacity full, and the column as tall as the current level.
void RefillSmoke(TheGame::Smoke& smoke, const TheGame::Fire& fire);

}  // namespace Content
