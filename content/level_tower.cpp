/*
 * Measures the current level's tower from its template in the game data, not from a built
 * instance, so the sizes can be asked for before the level is built.
 */
#include "content/level_tower.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"

namespace Content {
namespace {

/// Room above the top floor's ceiling for the roof and what stands on it.
constexpr float RoofHeight = 2.5f;

// Null when the saved level index is outside the list or that level has no location template; both
// measurements then use their fallback.
const TheGame::Building* CurrentBuildingTemplate() {
  const auto& levels = TheGame::GameDataLibrary::Instance().Levels;
  const int current = TheGame::PersistentDataStorage::Instance().CurrentLevel();
  if (current < 0 || current >= static_cast<int>(levels.size()) || !levels[current].LocationTemplate) return nullptr;
  return levels[current].LocationTemplate->GetComponentInChildren<TheGame::Building>(true);
}

}  // namespace

// Place points mark middles, so one spacing is added for the two half places at the ends: five
// places 2 apart span 8, giving a width of 10.
float CurrentTowerWidth() {
  const TheGame::Building* building = CurrentBuildingTemplate();
  if (building == nullptr || building->Floors.empty() || !building->Floors[0]) return 12;
  const auto& places = building->Floors[0]->Places;
  if (places.size() < 2 || !places.front() || !places.back()) return 12;
  const float spacing = places[1]->LocalPosition().x - places[0]->LocalPosition().x;
  return places.back()->LocalPosition().x - places.front()->LocalPosition().x + spacing;
}

// The top floor's own height is taken to equal the first storey's. With ten floors 3 apart
// starting at 0, this is 27 + 3 + 2.5 = 32.5.
float CurrentTowerHeight() {
  const TheGame::Building* building = CurrentBuildingTemplate();
  if (building == nullptr || building->Floors.size() < 2 || !building->Floors[0] || !building->Floors[1]) return 20;
  const auto& floors = building->Floors;
  const float storey = floors[1]->GetTransform().LocalPosition().y - floors[0]->GetTransform().LocalPosition().y;
  const float top = floors.back() ? floors.back()->GetTransform().LocalPosition().y : 0;
  return top + storey + RoofHeight;
}

}  // namespace Content
