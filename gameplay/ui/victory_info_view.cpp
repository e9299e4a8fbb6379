/*
 * Fills the victory screen on enable from the stored level's reward and the building's fire
 * progress. The share of floors reached by the fire becomes a star count, which switches the star
 * objects on or off.
 */
#include "gameplay/ui/victory_info_view.h"

#include <string>

#include "engine/core/errors.h"
#include "gameplay/building.h"
#include "gameplay/exceptions.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"

namespace TheGame::UI {

void VictoryInfoView::RefreshView() {
  if (!CoinsText) throw Engine::NullReferenceError(std::string(Exceptions::ViewLabelMissing) + GetSceneObject().Name());
  const LevelData& level = GameDataLibrary::Instance().LevelOrFirst(PersistentDataStorage::Instance().CurrentLevel());
  CoinsText->SetText(std::string("+").append(std::to_string(level.CoinsGain)));

  const Building* building = Building::Instance();
  // Rules out a division by zero below. The coins label has already been written by this point.
  if (building == nullptr || building->Floors.empty()) {
    throw Engine::InvalidOperationError(std::string(Exceptions::VictoryWithoutBuilding) + GetSceneObject().Name());
  }
  ShowStars(StarCount(static_cast<float>(building->LastActivatedFloor) / static_cast<float>(building->Floors.size())));
}

void VictoryInfoView::onEnable() { RefreshView(); }

int VictoryInfoView::StarCount(float climbed) {
  // The limits are inclusive, but 3 of 9 floors is about 0.333, just above 0.33, and so earns two
  // stars.
  if (climbed <= 0.33f) return 3;
  if (climbed <= 0.66f) return 2;
  return 1;
}

void VictoryInfoView::ShowStars(int count) {
  const Engine::Ref<Engine::SceneObject>* stars[] = {&Start1, &Start2, &Start3};
  for (int i = 0; i < 3; ++i) {
    // A count of 2 turns on Start1 and Start2 and turns off Start3; unset stars are skipped.
    if (*stars[i]) (*stars[i])->SetActive(i < count);
  }
}

}  // namespace TheGame::UI
