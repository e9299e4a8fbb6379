#pragma once

namespace Engine {
class Scene;
}

namespace Content {

/// The scene the game opens with: the tower of the level to play burns and slowly turns on its
/// street at dusk or daylight, as that level has it, under the title menu; the shop and the
/// settings open over it. Music plays; nothing spreads, since no level is being played.
void BuildMainMenuScene(Engine::Scene& scene);

}  // namespace Content
