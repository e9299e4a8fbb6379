/*
 * Turns the state of the fires on a floor into panel colours, once per late frame. BayHeat matches
 * each placed object to a bay by the index of its place point, takes the strongest heat there and
 * spreads a share to the neighbours. onLateFrame then turns each heat into a flickering colour and
 * writes it through one property block that all panels reuse in turn.
 */
#include "content/room_glow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "gameplay/fire.h"
#include "gameplay/placeable.h"

namespace Content {
namespace {

constexpr Engine::Color FireLight{1, 0.5f, 0.18f, 1};
/// Share of a bay's heat that lights the rooms beside it.
constexpr float Spill = 0.3f;

/// How strongly a placed placeable burns: 0 when out, else its fire's level share.
float Heat(const TheGame::Placeable& placed) {
  if (!placed.IsActive()) return 0;
  const auto* fire = placed.GetSceneObject().GetComponent<TheGame::Fire>();
  if (fire == nullptr || fire->FireLevels.empty()) return 1;
  // Levels count from 0, so one is added: with three levels, level 0 gives 1/3 and level 2 gives
  // 1. A negative level counts as 0.
  return (static_cast<float>(std::max(0, fire->CurrentLevel())) + 1) / static_cast<float>(fire->FireLevels.size());
}

}  // namespace

std::vector<float> RoomGlow::BayHeat() const {
  std::vector<float> own(Panels.size(), 0.0f);
  if (!FloorRef) return own;
  const std::vector<Engine::Ref<Engine::Transform>>& places = FloorRef->Places;
  for (const TheGame::PlaceablePointPair& pair : FloorRef->PlacedObjects()) {
    if (!pair.PlacedObject) continue;
    const auto place = std::find(places.begin(), places.end(), pair.PlacePoint);
    const auto bay = static_cast<std::size_t>(place - places.begin());
    // A point not found gives the index places.size(), which this check drops as long as there are
    // no more panels than places.
    if (bay < own.size()) own[bay] = std::max(own[bay], Heat(*pair.PlacedObject));
  }
  std::vector<float> heat = own;
  // Spill reads the untouched `own`, so it reaches one bay only: {1, 0, 0} becomes {1, 0.3, 0},
  // not {1, 0.3, 0.09}.
  for (std::size_t bay = 0; bay < own.size(); ++bay) {
    if (bay > 0) heat[bay] = std::max(heat[bay], own[bay - 1] * Spill);
    if (bay + 1 < own.size()) heat[bay] = std::max(heat[bay], own[bay + 1] * Spill);
  }
  return heat;
}

void RoomGlow::onLateFrame() {
  const std::vector<float> heat = BayHeat();
  const float seconds = Engine::Time::Seconds();
  for (std::size_t bay = 0; bay < Panels.size(); ++bay) {
    Engine::MeshRenderer* panel = Panels[bay].Get();
    if (panel == nullptr) continue;
    // The offset keeps neighbouring bays from flickering in step.
    const float phase = static_cast<float>(bay) * 2.1f;
    const float flicker = 0.88f + 0.08f * std::sin(seconds * 9.0f + phase) + 0.04f * std::sin(seconds * 23.0f + phase);
    // Zero heat needs its own case, since the 0.45 base would otherwise light an empty room.
    const float brightness = heat[bay] <= 0 ? 0.0f : (0.45f + 0.75f * heat[bay]) * flicker;
    const Engine::Color warm{FireLight.r * brightness, FireLight.g * brightness, FireLight.b * brightness, 1};
    _propertyBlock.SetColor(Engine::Material::BaseColor, {std::max(DarkColor.r, warm.r), std::max(DarkColor.g, warm.g),
                                                          std::max(DarkColor.b, warm.b), 1});
    panel->SetPropertyBlock(_propertyBlock);
  }
}

}  // namespace Content
