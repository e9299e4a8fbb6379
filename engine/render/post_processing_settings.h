#pragma once

namespace Engine {

/// How the post-processing pass maps the HDR image to the screen.
enum class ToneMapping { None, Neutral, Aces };

/// The scene-wide post-processing look, applied to every camera whose CameraRenderSettings asks
/// for it. Nothing is applied until `Enabled` is set; reset to the defaults with each runtime.
struct PostProcessingProfile {
  bool Enabled = false;
  ToneMapping Mapping = ToneMapping::Aces;
  /// Exposure multiplier applied before tone mapping.
  float Exposure = 1.0f;

  bool Bloom = false;
  /// Brightness (max channel) above which pixels glow.
  float BloomThreshold = 1.0f;
  float BloomIntensity = 1.0f;
  /// Downsample/upsample steps, 1–8 (more spreads the glow wider).
  int BloomIterations = 4;

  bool Vignette = false;
  /// Darkening at the corners, 0–1.
  float VignetteIntensity = 0.3f;
  /// Width of the fade from the centre, 0.01–1.
  float VignetteSmoothness = 0.4f;

  friend bool operator==(const PostProcessingProfile&, const PostProcessingProfile&) = default;
};

/// The active post-processing profile, set by content at start-up or per level.
class PostProcessingSettings {
 public:
  static const PostProcessingProfile& Profile();
  /// Stores a copy; out-of-range values are clamped to the ranges documented on the profile.
  static void SetProfile(const PostProcessingProfile& profile);
  static void Reset();
};

}  // namespace Engine
