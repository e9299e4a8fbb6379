/*
 * Fills one post-processing profile and hands it over whole; with the bloom threshold at 0.95,
 * only pixels close to full brightness or above it glow.
 */
#include "content/post_processing_look.h"

#include "engine/render/post_processing_settings.h"

namespace Content {

void ApplyPostProcessingLook() {
  Engine::PostProcessingProfile profile;
  profile.Enabled = true;
  profile.Mapping = Engine::ToneMapping::None;
  profile.Exposure = 1.0f;
  profile.Bloom = true;
  profile.BloomThreshold = 0.95f;
  profile.BloomIntensity = 1.0f;
  profile.Vignette = true;
  profile.VignetteIntensity = 0.25f;
  Engine::PostProcessingSettings::SetProfile(profile);
}

}  // namespace Content
