#pragma once

#include <deque>
#include <optional>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "framework/vfx/decal_entry.h"

namespace Orvane::VFX {

/// A paintable sprite in the world's x/y plane: decals queued with `Paint` during the frame are
/// stamped onto the canvas texture once, in the late frame pass, and stay there. The canvas
/// measures `Size` world units around the local origin of `TargetSpriteRenderer`, which shows it.
/// Decal textures must be ARGB32, the canvas's own format, since they are copied raw.
class DecalsCanvas : public Engine::Component {
 public:
  DecalsCanvas() = default;
  /// Copies the settings; a copy makes its own textures when it starts.
  DecalsCanvas(const DecalsCanvas& other);

  /// Canvas size in world units.
  Engine::Vector2Int Size{0, 0};
  /// Texels per world unit.
  int PixelsPerUnit = 32;
  /// Filtering of the canvas texture.
  Engine::TextureFilterMode TextureFilterMode = Engine::TextureFilterMode::Point;
  /// Shows the canvas; its transform places the canvas in the world.
  Engine::Ref<Engine::SpriteRenderer> TargetSpriteRenderer;
  /// Composites the decal layer onto the canvas (the layer as its main texture); optional.
  Engine::Ref<Engine::Material> BlitMaterial;

  /// Queues one decal, drawn in this frame's late pass. Requests before the canvas is created
  /// have no queue and are dropped.
  void Paint(const DecalEntry& decal);

 protected:
  void onCreate() override;
  void onStart() override;
  void onLateFrame() override;
  void onDestroy() override;

 private:
  /// Copies the decal centred at texel (px, py) into the decal layer, clipped to the canvas; false
  /// for a null decal, which draws nothing.
  bool DrawDecalTexute(Engine::Texture* tex, int px, int py);
  /// Lays the whole decal layer onto the combined texture, through `BlitMaterial` if set.
  void CompositeLayer();
  /// Whether compositing the layer replaces every texel of the combined texture (a plain or blurring
  /// blit) rather than blending over what it holds.
  bool CompositeReplacesCombined() const;
  /// A texel coordinate on an axis of `limit` texels: truncated toward zero and held in [0, limit].
  static int ClampedTexel(float position, int limit);

  std::optional<std::deque<DecalEntry>> _entries;
  bool _entriesChanged = false;
  DecalEntry _currentDecal;
  int _canvasWidth = 0;
  int _canvasHeight = 0;
  Engine::Ref<Engine::RenderTexture> _decalRendTex;
  Engine::Ref<Engine::RenderTexture> _combinedRendTex;
  Engine::Ref<Engine::Texture2D> _canvasTex;
  Engine::Ref<Engine::Sprite> _canvasSprite;
  Engine::Vector3 _decalLocPos{0, 0, 0};
  int _decalPixPosX = 0;
  int _decalPixPosY = 0;
};

}  // namespace Orvane::VFX
