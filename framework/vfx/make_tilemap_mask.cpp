/*
 * Builds one mask texture from a tilemap, cell by cell, and hands it to a sprite mask as a sprite.
 * Setup runs at start and calls CreateMask, which walks the cells and leaves the current sprite
 * and destination in members that CopyTileSprite reads. A cell with an image is cut from its
 * sheet, scaled through a temporary render texture and copied into place; other cells get a
 * transparent square. The generated textures and sprite belong to this component until onDestroy.
 */
#include "framework/vfx/make_tilemap_mask.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"
#include "framework/vfx/wrapping_int.h"

namespace Orvane::VFX {
namespace {

constexpr Engine::TextureFormat MaskFormat = Engine::TextureFormat::ARGB32;

}  // namespace

// The generated textures and sprite are left out, because onDestroy destroys them and a shared
// reference would let one copy destroy another's mask.
MakeTilemapMask::MakeTilemapMask(const MakeTilemapMask& other)
    : Component(other),
      TargetTilemap(other.TargetTilemap),
      PixelsPerTile(other.PixelsPerTile),
      CachedSpriteMask(other.CachedSpriteMask) {}

void MakeTilemapMask::onReset() { CachedSpriteMask = GetComponent<Engine::SpriteMask>(); }

// Unlike onReset, this keeps a sprite mask that was already set.
void MakeTilemapMask::onCreate() {
  if (!CachedSpriteMask) CachedSpriteMask = GetComponent<Engine::SpriteMask>();
}

void MakeTilemapMask::onStart() { Setup(); }

void MakeTilemapMask::onDestroy() {
  Engine::Object::Destroy(_maskTex.Get());
  Engine::Object::Destroy(_maskSprite.Get());
  Engine::Object::Destroy(_tTexEmpty.Get());
  // CopyTileSprite clears this reference at its end, so it still holds a texture here only if a
  // copy was cut short.
  Engine::Object::Destroy(_tTexInitial.Get());
}

void MakeTilemapMask::Setup() {
  if (!TargetTilemap) return;
  CreateMask();
  if (!CachedSpriteMask) {
    Engine::Log::Error("MakeTilemapMask: there is no sprite mask on \"" + GetSceneObject().Name() +
                       "\" to receive the mask.");
    return;
  }
  CachedSpriteMask->SetSprite(_maskSprite.Get());
  // The sprite's pivot is its middle, so it goes to the middle of the cell bounds: cells 0 to 10
  // give 5.
  const Engine::Vector3 centre = TargetTilemap->CellBounds().Center();
  CachedSpriteMask->GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
}

void MakeTilemapMask::CreateMask() {
  if (!TargetTilemap) return;
  const Engine::Vector3Int origin = TargetTilemap->Origin();
  const Engine::Vector3Int size = TargetTilemap->Size();
  _maskWidth = WrappingMultiply(size.x, PixelsPerTile);
  _maskHeight = WrappingMultiply(size.y, PixelsPerTile);
  _maskTex = &Engine::AssetStore::Create<Engine::Texture2D>(_maskWidth, _maskHeight, MaskFormat, false,
                                                            GetSceneObject().Name() + " mask");
  auto& empty = Engine::AssetStore::Create<Engine::Texture2D>(PixelsPerTile, PixelsPerTile, MaskFormat, false);
  empty.Fill({0, 0, 0, 0});
  empty.Apply();
  _tTexEmpty = &empty;
  for (int y = origin.y; y < origin.y + size.y; ++y) {
    for (int x = origin.x; x < origin.x + size.x; ++x) {
      _tIndex = {x, y, 0};
      _tSprite = TargetTilemap->GetSprite(_tIndex);
      // Origins can be negative, so the offset is taken from the origin: with origin -3 and 32
      // texels per tile, cell -1 starts at texel 64.
      _dstX = PixelsPerTile * (x - origin.x);
      _dstY = PixelsPerTile * (y - origin.y);
      if (_tSprite && _tSprite->Texture() != nullptr) {
        CopyTileSprite();
      } else {
        // Nothing else fills the new mask texture, so empty cells must be written too.
        Engine::Graphics::CopyTexture(_tTexEmpty.Get(), 0, 0, 0, 0, PixelsPerTile, PixelsPerTile, _maskTex.Get(), 0, 0,
                                      _dstX, _dstY);
      }
    }
  }
  // With PixelsPerTile as texels per unit, each cell covers one unit: 10 cells at 32 make 320
  // texels, 10 units wide.
  _maskSprite = Engine::Sprite::Create(
      _maskTex.Get(), {0, 0, static_cast<float>(_maskTex->Width()), static_cast<float>(_maskTex->Height())},
      {0.5f, 0.5f}, static_cast<float>(PixelsPerTile));
}

void MakeTilemapMask::CopyTileSprite() {
  Engine::Texture2D& sheet = *_tSprite->Texture();
  const Engine::Rect rect = _tSprite->TextureRect();
  _tX = static_cast<int>(rect.x);
  _tY = static_cast<int>(rect.y);
  _tW = static_cast<int>(rect.width);
  _tH = static_cast<int>(rect.height);
  // A fresh texture, so the tile is scaled with a new texture's (bilinear) filtering.
  auto& initial = Engine::AssetStore::Create<Engine::Texture2D>(_tW, _tH, sheet.Format(), false);
  _tTexInitial = &initial;
  Engine::Graphics::CopyTexture(&sheet, 0, 0, _tX, _tY, _tW, _tH, &initial, 0, 0, 0, 0);
  _tTexResized =
      Engine::RenderTexture::GetTemporary({.Width = PixelsPerTile, .Height = PixelsPerTile, .Format = MaskFormat});
  // The blit does the scaling; the copies before and after it move texels one to one.
  Engine::Graphics::Blit(&initial, _tTexResized.Get());
  Engine::Graphics::CopyTexture(_tTexResized.Get(), 0, 0, 0, 0, PixelsPerTile, PixelsPerTile, _maskTex.Get(), 0, 0,
                                _dstX, _dstY);
  Engine::RenderTexture::ReleaseTemporary(_tTexResized.Get());
  _tTexResized = nullptr;
  Engine::Object::Destroy(&initial);
  _tTexInitial = nullptr;
}

}  // namespace Orvane::VFX
