/*
 * Stamps queued decals onto a texture shown by a sprite renderer. Paint only queues; the late
 * frame drains the queue, copies each decal into a decal layer, composites that layer onto a
 * combined texture and copies the result back to the canvas. onCreate must run first for the queue
 * and the sizes, then onStart for the textures. The canvas texture carries the picture from one
 * pass to the next.
 */
#include "framework/vfx/decals_canvas.h"

#include <algorithm>
#include <optional>

#include "engine/assets/asset_store.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_blit_shader.h"
#include "engine/scene/transform.h"
#include "framework/vfx/wrapping_int.h"

namespace Orvane::VFX {
namespace {

constexpr Engine::TextureFormat CanvasFormat = Engine::TextureFormat::ARGB32;

Engine::RenderTexture& MakeLayer(int width, int height) {
  auto& layer = Engine::AssetStore::Create<Engine::RenderTexture>(
      Engine::RenderTextureDescriptor{.Width = width, .Height = height, .Format = CanvasFormat});
  layer.Create();
  return layer;
}

void DestroyLayer(Engine::RenderTexture* layer) {
  if (layer == nullptr) return;
  layer->Release();
  Engine::Object::Destroy(layer);
}

}  // namespace

// The queue, sizes and textures stay at their defaults, so a copy never shares textures that the
// other canvas destroys in onDestroy.
DecalsCanvas::DecalsCanvas(const DecalsCanvas& other)
    : Component(other),
      Size(other.Size),
      PixelsPerUnit(other.PixelsPerUnit),
      TextureFilterMode(other.TextureFilterMode),
      TargetSpriteRenderer(other.TargetSpriteRenderer),
      BlitMaterial(other.BlitMaterial) {}

void DecalsCanvas::Paint(const DecalEntry& decal) {
  if (!_entries) return;
  _entries->push_back(decal);
  _entriesChanged = true;
}

void DecalsCanvas::onCreate() {
  _entries.emplace();
  // The texel size is fixed here, so a later change of Size does not resize the canvas. 4 units at
  // 32 texels per unit give 128 texels.
  _canvasWidth = WrappingMultiply(Size.x, PixelsPerUnit);
  _canvasHeight = WrappingMultiply(Size.y, PixelsPerUnit);
}

void DecalsCanvas::onStart() {
  _decalRendTex = &MakeLayer(_canvasWidth, _canvasHeight);
  _combinedRendTex = &MakeLayer(_canvasWidth, _canvasHeight);
  auto& canvas = Engine::AssetStore::Create<Engine::Texture2D>(_canvasWidth, _canvasHeight, CanvasFormat, false,
                                                               GetSceneObject().Name() + " canvas");
  canvas.SetFilterMode(TextureFilterMode);
  // Starts fully transparent, so that only stamped decals show.
  canvas.Fill({0, 0, 0, 0});
  canvas.Apply();
  _canvasTex = &canvas;
  // The centred pivot puts the renderer's local origin at the middle of the canvas, which the
  // half-size terms in onLateFrame rely on.
  _canvasSprite =
      Engine::Sprite::Create(&canvas, {0, 0, static_cast<float>(_canvasWidth), static_cast<float>(_canvasHeight)},
                             {0.5f, 0.5f}, static_cast<float>(PixelsPerUnit));
  if (TargetSpriteRenderer) TargetSpriteRenderer->SetSprite(_canvasSprite.Get());
}

void DecalsCanvas::onLateFrame() {
  // Without its textures (a canvas that failed to start) there is nothing to draw on.
  if (!_entriesChanged || !TargetSpriteRenderer || !_canvasTex || !_decalRendTex || !_combinedRendTex) return;
  // A composite that replaces the whole combined texture leaves only the last one of the pass to
  // count, and that one covers the copy of the canvas too: the pass composites once, at the end.
  const bool compositeEachDecal = !CompositeReplacesCombined();
  // Starting from the current canvas lets blended decals lie over those of earlier passes.
  if (compositeEachDecal) Engine::Graphics::Blit(_canvasTex.Get(), _combinedRendTex.Get());
  bool layerChanged = false;
  const Engine::Transform& placement = TargetSpriteRenderer->GetTransform();
  while (!_entries->empty()) {
    // Copied out before the pop, which destroys the front element.
    _currentDecal = _entries->front();
    _entries->pop_front();
    _decalLocPos = placement.InverseTransformPoint({_currentDecal.WPos.x, _currentDecal.WPos.y, 0.0f});
    // Moves the origin from the centre to the texture's corner. With a width of 128 and 32 texels
    // per unit, local x 1.5 gives 64 + 48 = 112, while local x -3 gives -32 and is held at 0.
    _decalPixPosX = ClampedTexel(
        static_cast<float>(_canvasWidth / 2) + _decalLocPos.x * static_cast<float>(PixelsPerUnit), _canvasWidth);
    _decalPixPosY = ClampedTexel(
        static_cast<float>(_canvasHeight / 2) + _decalLocPos.y * static_cast<float>(PixelsPerUnit), _canvasHeight);
    if (!DrawDecalTexute(_currentDecal.Tex.Get(), _decalPixPosX, _decalPixPosY)) continue;
    if (compositeEachDecal) CompositeLayer();
    layerChanged = true;
  }
  if (!compositeEachDecal && layerChanged) CompositeLayer();
  // Without a composite the combined texture would only hand the canvas back to itself.
  if (compositeEachDecal || layerChanged) Engine::Graphics::CopyTexture(_combinedRendTex.Get(), _canvasTex.Get());
  _entriesChanged = false;
}

// The canvas owns the textures and the sprite made in onStart. The layers may still be null if it
// never started, which DestroyLayer allows for.
void DecalsCanvas::onDestroy() {
  DestroyLayer(_decalRendTex.Get());
  DestroyLayer(_combinedRendTex.Get());
  Engine::Object::Destroy(_canvasTex.Get());
  Engine::Object::Destroy(_canvasSprite.Get());
}

bool DecalsCanvas::DrawDecalTexute(Engine::Texture* tex, int px, int py) {
  if (tex == nullptr) return false;
  const int w = tex->Width();
  const int h = tex->Height();
  // Clips the decal's rectangle to the canvas and shifts the source by what was cut off. A 16-wide
  // decal at px 4 has left -4, so 12 columns are copied from source column 4 to column 0.
  const int left = px - w / 2;
  const int bottom = py - h / 2;
  const int dstX = std::max(left, 0);
  const int dstY = std::max(bottom, 0);
  const int copyWidth = std::max(0, std::min(left + w, _canvasWidth) - dstX);
  const int copyHeight = std::max(0, std::min(bottom + h, _canvasHeight) - dstY);
  // A raw copy does not blend: where decals overlap in the layer, the later one replaces the
  // earlier, transparent texels included.
  Engine::Graphics::CopyTexture(tex, 0, 0, std::max(0, -left), std::max(0, -bottom), copyWidth, copyHeight,
                                _decalRendTex.Get(), 0, 0, dstX, dstY);
  return true;
}

void DecalsCanvas::CompositeLayer() {
  Engine::Graphics::Blit(_decalRendTex.Get(), _combinedRendTex.Get(), BlitMaterial.Get());
}

bool DecalsCanvas::CompositeReplacesCombined() const {
  if (!BlitMaterial) return true;
  // An unknown shader is left to fail at its first composite, as it would decal by decal.
  const std::optional<Engine::BlitShader> shader = Engine::FindBlitShader(BlitMaterial->Shader());
  // False keeps the decal-by-decal path, which alpha blending needs because each composite builds
  // on the one before.
  return shader && *shader != Engine::BlitShader::AlphaBlend;
}

int DecalsCanvas::ClampedTexel(float position, int limit) {
  // The comparisons keep NaN and far-off positions out of the integer conversion.
  if (!(position > 0.0f)) return 0;
  // The limit itself is a valid result, one past the last texel: a 16-wide decal centred at 128 on
  // a 128-wide canvas still shows its left 8 columns.
  if (position >= static_cast<float>(limit)) return limit;
  return static_cast<int>(position);
}

}  // namespace Orvane::VFX
