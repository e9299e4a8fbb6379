/*
 * Holds one process-wide profile: SetProfile stores a limited copy, Reset puts the defaults back,
 * and Profile hands out a reference to the live object, so a held reference shows later changes.
 */
#include "engine/render/post_processing_settings.h"

#include <algorithm>

namespace Engine {
namespace {

PostProcessingProfile& Current() {
  static PostProcessingProfile profile;
  return profile;
}

}  // namespace

const PostProcessingProfile& PostProcessingSettings::Profile() { return Current(); }

void PostProcessingSettings::SetProfile(const PostProcessingProfile& profile) {
  PostProcessingProfile clamped = profile;
  clamped.Exposure = std::max(clamped.Exposure, 0.0f);
  clamped.BloomThreshold = std::max(clamped.BloomThreshold, 0.0f);
  clamped.BloomIntensity = std::max(clamped.BloomIntensity, 0.0f);
  // A count outside the range moves to the nearest end: 0 becomes 1 and 12 becomes 8.
  clamped.BloomIterations = std::clamp(clamped.BloomIterations, 1, 8);
  clamped.VignetteIntensity = std::clamp(clamped.VignetteIntensity, 0.0f, 1.0f);
  clamped.VignetteSmoothness = std::clamp(clamped.VignetteSmoothness, 0.01f, 1.0f);
  Current() = clamped;
}

void PostProcessingSettings::Reset() { Current() = PostProcessingProfile{}; }

}  // namespace Engine
