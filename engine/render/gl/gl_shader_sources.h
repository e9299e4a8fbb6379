#pragma once

#include <string_view>

namespace Engine::GlShaderSources {

/// Meshes, sprites, lines and particles: lit or unlit, textured or not, tinted by vertex colour,
/// fogged when asked. Lighting: the main directional light (Lambert plus a small Blinn highlight)
/// over three-colour ambient light chosen by the normal's y. Placement and look come per instance
/// (GlInstance), so one draw call can show many copies of a mesh.
extern const std::string_view SurfaceVertex;
extern const std::string_view SurfaceFragment;

/// The sky gradient behind everything, drawn as one full-screen triangle at the far plane.
extern const std::string_view SkyVertex;
extern const std::string_view SkyFragment;

/// The full-screen triangle post-processing and texture blits draw (texture coordinate `vUv`).
extern const std::string_view FullScreenVertex;
/// Bloom: keeps what is brighter than the threshold.
extern const std::string_view BloomPrefilterFragment;
/// Bloom: a 4-tap box filter for both the down and the up steps.
extern const std::string_view BloomSampleFragment;
/// Bloom added, exposure, tone mapping and vignette, into the camera's target.
extern const std::string_view CompositeFragment;

}  // namespace Engine::GlShaderSources
