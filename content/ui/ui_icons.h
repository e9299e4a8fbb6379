#pragma once

namespace Engine {
class Texture2D;
}

/// The interface's icons, drawn once in code into white-on-clear textures (tinted where shown) and
/// kept in the asset store.
namespace Content::UiIcons {

Engine::Texture2D& Coin();
Engine::Texture2D& Flame();
Engine::Texture2D& Person();
Engine::Texture2D& Pause();
Engine::Texture2D& Star();
Engine::Texture2D& Hand();
/// A plain round plate, for round buttons.
Engine::Texture2D& Disc();

}  // namespace Content::UiIcons
