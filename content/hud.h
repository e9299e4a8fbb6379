#pragma once

namespace Engine {
class Scene;
}

namespace Content {

/// The in-game overlay: a bar along the top of the screen with the coin balance and, per fire
/// level, how many fires burn at it.
void AddHud(Engine::Scene& scene);

}  // namespace Content
