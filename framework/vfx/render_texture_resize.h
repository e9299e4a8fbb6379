#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace Orvane::VFX {

/// Re-creates a render texture at the screen's size (or a set size) divided or multiplied by a
/// power of two, and lets a camera render into it once. Called from bound events.
class RenderTextureResize : public Engine::Component {
 public:
  enum class ScaleModes : std::int32_t {
    x1 = 1,
    x2 = 2,
    x4 = 4,
    x8 = 8,
    x16 = 16,
  };

  /// Optional; renders into the resized target once.
  Engine::Ref<Engine::Camera> GrabCamera;
  /// The texture to re-create.
  Engine::Ref<Engine::RenderTexture> Target;
  /// Take the size from the screen instead of `Width` and `Height`.
  bool UseScreenSize = true;
  /// Size used when UseScreenSize is off.
  int Width = 0;
  int Height = 0;
  /// Divisor used by DownScale; an unset (zero) value counts as x1.
  ScaleModes DownScaleMode{};
  /// Factor used by UpScale; an unset (zero) value counts as x1.
  ScaleModes UpScaleMode{};

  /// The display's current resolution (or Width x Height) divided by DownScaleMode.
  void DownScale();
  /// The game's screen size (or Width x Height) multiplied by UpScaleMode.
  void UpScale();

 private:
  /// Re-creates Target at `size` (ArgumentOutOfRangeError for a size no texture can have, before
  /// Target is touched) and renders the camera into it.
  void Recreate(Engine::Vector2Int size);
  Engine::Vector2Int BaseSize(Engine::Vector2Int screen) const;
  static int Factor(ScaleModes mode);
};

}  // namespace Orvane::VFX
