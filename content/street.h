#pragma once

namespace Engine {
class Scene;
}

namespace Content {

/// The asphalt the tower stands on, with the ground people fall onto (the jet passes it by).
void AddStreet(Engine::Scene& scene);

}  // namespace Content
