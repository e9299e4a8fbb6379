#pragma once

namespace Content {

/// The game's look after the scene is drawn: flames glow and the corners darken a little; the colours
/// are authored for the screen, so no tone mapping.
void ApplyPostProcessingLook();

}  // namespace Content
