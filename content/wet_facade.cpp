#include "content/wet_facade.h"

#include <cmath>
#include <string>

#include "content/facade_grid.h"
#include "content/layers.h"
#include "content/tower_template.h"
#include "engine/assets/asset_store.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/render/tile.h"
#include "engine/render/tilemap.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/vfx/decals_canvas.h"
#include "framework/vfx/make_tilemap_mask.h"

namespace Content {
namespace {

/// How thick the splash surface is, and how far in front of the wall the mask and the wet paint lie
/// (the paint nearer the street than the mask, both in front of the wall's face).
constexpr float SurfaceThickness = 0.05f;
constexpr float MaskOffset = 0.02f;
constexpr float PaintOffset = 0.03f;
/// Texels of one bay's tile, and of one bay in the mask.
constexpr int BayTileTexels = 64;
constexpr int MaskTexelsPerBay = 32;

/// One bay of one floor: opaque wall round a transparent window opening.
Engine::Sprite& BaySprite(const TowerPlan& plan) {
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(
      BayTileTexels, BayTileTexels, Engine::TextureFormat::ARGB32, false, "Wet Paint Bay " + plan.Name);
  const float halfOpening = 0.5f * FacadeGrid::WindowWidth(plan) / FacadeGrid::BayWidth(plan);
  const float sill = FacadeGrid::WindowSill / plan.FloorHeight;
  const float head = FacadeGrid::WindowHead(plan) / plan.FloorHeight;
  for (int y = 0; y < BayTileTexels; ++y) {
    const float up = (static_cast<float>(y) + 0.5f) / BayTileTexels;
    for (int x = 0; x < BayTileTexels; ++x) {
      const float across = (static_cast<float>(x) + 0.5f) / BayTileTexels;
      const bool opening = std::abs(across - 0.5f) < halfOpening && up > sill && up < head;
      texture.SetPixel(x, y, opening ? Engine::Color::Clear() : Engine::Color::White());
    }
  }
  texture.Apply();
  return *Engine::Sprite::Create(&texture, {0, 0, BayTileTexels, BayTileTexels}, {0.5f, 0.5f}, BayTileTexels);
}

/// The mask's frame: one unit per bay across and per floor up, its origin at the facade's
/// lower-left corner, so that the tilemap's cell (bay, floor) covers that bay of that floor. The
/// tilemap lies on a switched-off object: it only feeds the mask.
void AddWindowMask(Engine::SceneObject& facade, const TowerPlan& plan) {
  Engine::SceneObject& frame = facade.CreateChild("Wet Paint Mask");
  frame.GetTransform().SetLocalPosition({-plan.Width * 0.5f, -FacadeGrid::TowerHeight(plan) * 0.5f, -MaskOffset});
  frame.GetTransform().SetLocalScale({FacadeGrid::BayWidth(plan), plan.FloorHeight, 1});

  Engine::SceneObject& bays = frame.CreateChild("Bays");
  bays.SetActive(false);
  auto& tilemap = bays.AddComponent<Engine::Tilemap>();
  auto& bay = Engine::AssetStore::Create<Engine::Tile>("Wet Paint Bay " + plan.Name, &BaySprite(plan));
  for (int floor = 0; floor < plan.FloorCount; ++floor) {
    for (int column = 0; column < plan.PointsPerFloor; ++column) tilemap.SetTile({column, floor, 0}, &bay);
  }

  Engine::SceneObject& maskObject = frame.CreateChild("Mask");
  auto& mask = maskObject.AddComponent<Engine::SpriteMask>();
  auto& maker = maskObject.AddComponent<Orvane::VFX::MakeTilemapMask>();
  maker.TargetTilemap = tilemap;
  maker.PixelsPerTile = MaskTexelsPerBay;
  maker.CachedSpriteMask = mask;
}

}  // namespace

void AddWetFacade(Engine::SceneObject& buildingObject, const TowerPlan& plan) {
  const float height = FacadeGrid::TowerHeight(plan);
  Engine::SceneObject& facade = buildingObject.CreateChild("Wet Facade");
  // Set up while switched off, so that a canvas added to a live scene is created with its size.
  facade.SetActive(false);
  facade.SetLayer(BuildingLayer);
  facade.GetTransform().SetLocalPosition({0, height * 0.5f, 0});
  facade.AddComponent<Engine::BoxCollider>().SetSize({plan.Width, height, SurfaceThickness});

  Engine::SceneObject& paint = facade.CreateChild("Wet Paint");
  paint.GetTransform().SetLocalPosition({0, 0, -PaintOffset});
  auto& sprite = paint.AddComponent<Engine::SpriteRenderer>();
  sprite.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);

  auto& canvas = facade.AddComponent<Orvane::VFX::DecalsCanvas>();
  canvas.Size = {static_cast<int>(std::ceil(plan.Width)), static_cast<int>(std::ceil(height))};
  canvas.PixelsPerUnit = WetPaintPixelsPerUnit;
  canvas.TextureFilterMode = Engine::TextureFilterMode::Bilinear;
  canvas.TargetSpriteRenderer = sprite;

  AddWindowMask(facade, plan);
  facade.SetActive(true);
}

}  // namespace Content
