/*
 * Keeps the scene-wide look in one static struct that the getters and setters read and write
 * directly, with no range checks on the way. Reset swaps the whole struct for a fresh one, so a
 * field added with its initialiser is reset without further code.
 */
#include "engine/render/render_settings.h"

#include "engine/render/post_processing_settings.h"

namespace Engine {
namespace {

struct Settings {
  Ref<Material> Sky;
  Color AmbientSky{0.212f, 0.227f, 0.259f, 1};
  Color AmbientEquator{0.114f, 0.125f, 0.133f, 1};
  Color AmbientGround{0.047f, 0.043f, 0.035f, 1};
  bool Fog = false;
  Color FogColor{0.5f, 0.5f, 0.5f, 1};
  float FogDensity = 0.01f;
  Ref<Light> Sun;
};

// Built on first use, so it is ready even when called during another file's static initialisation.
Settings& Current() {
  static Settings settings;
  return settings;
}

}  // namespace

Material* RenderSettings::SkyMaterial() { return Current().Sky.Get(); }
void RenderSettings::SetSkyMaterial(Material* material) { Current().Sky = material; }
Color RenderSettings::AmbientSkyColor() { return Current().AmbientSky; }
void RenderSettings::SetAmbientSkyColor(Color color) { Current().AmbientSky = color; }
Color RenderSettings::AmbientEquatorColor() { return Current().AmbientEquator; }
void RenderSettings::SetAmbientEquatorColor(Color color) { Current().AmbientEquator = color; }
Color RenderSettings::AmbientGroundColor() { return Current().AmbientGround; }
void RenderSettings::SetAmbientGroundColor(Color color) { Current().AmbientGround = color; }
bool RenderSettings::Fog() { return Current().Fog; }
void RenderSettings::SetFog(bool enabled) { Current().Fog = enabled; }
Color RenderSettings::FogColor() { return Current().FogColor; }
void RenderSettings::SetFogColor(Color color) { Current().FogColor = color; }
float RenderSettings::FogDensity() { return Current().FogDensity; }
void RenderSettings::SetFogDensity(float density) { Current().FogDensity = density; }
Light* RenderSettings::Sun() { return Current().Sun.Get(); }
void RenderSettings::SetSun(Light* light) { Current().Sun = light; }
void RenderSettings::Reset() {
  // Empties the sky and sun references too, so both read as null again.
  Current() = Settings{};
  // The post-processing profile lives in its own static, which the assignment above does not
  // touch.
  PostProcessingSettings::Reset();
}

}  // namespace Engine
