#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class LevelManager;
}

namespace Content {

/// The sun and the level manager that puts the current level's tower under its sky and light
/// (when the scene goes live, unless told otherwise).
TheGame::LevelManager& AddLevelSetting(Engine::Scene& scene);

}  // namespace Content
