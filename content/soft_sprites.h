#pragma once

namespace Engine {
class Texture2D;
}

namespace Content {

/// White alpha masks drawn once by code and shared through the asset store, for the soft shapes of
/// fire, glow and smoke. Colour comes from the particles or the material that uses them; texel row
/// 0 is the bottom of the image.
namespace SoftSprites {

/// A round spot whose alpha falls off smoothly from the centre: glows, embers, smoke puffs.
Engine::Texture2D& RoundSpot();
/// A flame tongue: a wide round base narrowing to a point at the top.
Engine::Texture2D& FlameTongue();
/// A rising smoke column: narrow at the bottom, billowing wider and fainter towards the top.
Engine::Texture2D& SmokePlume();

}  // namespace SoftSprites
}  // namespace Content
