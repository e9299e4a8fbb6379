#pragma once

namespace Engine {
class Scene;
}

namespace Content {

/// Fills the game scene: the gameplay status holder first (the building registers with it when its
/// level is built), the main light, and the level manager that builds the current level.
void BuildGameScene(Engine::Scene& scene);

}  // namespace Content
