#pragma once

namespace Engine {
class Scene;
}

namespace Content {

/// The game scene's sound: the mixer follows the player's volume settings, the music loop plays on
/// the music group and the fire's crackle on the effects group.
void AddGameAudio(Engine::Scene& scene);

}  // namespace Content
