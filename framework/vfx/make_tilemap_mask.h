#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture_2d.h"
#include "engine/render/tilemap.h"
#include "engine/scene/component.h"

namespace Orvane::VFX {

/// Turns a tilemap into the sprite of the sprite mask on its own object, once, at start: every cell
/// becomes a `PixelsPerTile` square of the mask (the tile's sprite image scaled to it, or
/// transparent for an empty cell), and the mask is moved over the tilemap. Later changes to the
/// tilemap are not followed. Needs a SpriteMask on its object.
class MakeTilemapMask : public Engine::Component {
 public:
  MakeTilemapMask() = default;
  /// Copies the settings; a copy builds its own mask when it starts.
  MakeTilemapMask(const MakeTilemapMask& other);

  /// The tilemap to copy.
  Engine::Ref<Engine::Tilemap> TargetTilemap;
  /// Texels per cell edge in the mask, and the sprite's texels per unit.
  int PixelsPerTile = 32;
  /// Receives the mask sprite; the sprite mask on the same object unless set.
  Engine::Ref<Engine::SpriteMask> CachedSpriteMask;

 protected:
  void onReset() override;
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void Setup();
  void CreateMask();
  void CopyTileSprite();

  int _maskWidth = 0;
  int _maskHeight = 0;
  Engine::Ref<Engine::Texture2D> _maskTex;
  Engine::Ref<Engine::Sprite> _maskSprite;
  Engine::Vector3Int _tIndex{0, 0, 0};
  Engine::Ref<Engine::Sprite> _tSprite;
  Engine::Ref<Engine::Texture2D> _tTexEmpty;
  Engine::Ref<Engine::Texture2D> _tTexInitial;
  Engine::Ref<Engine::RenderTexture> _tTexResized;
  int _tX = 0;
  int _tY = 0;
  int _tW = 0;
  int _tH = 0;
  int _dstX = 0;
  int _dstY = 0;
};

}  // namespace Orvane::VFX
