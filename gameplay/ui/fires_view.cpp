/*
 * Gathers the fires once per enable and recounts that list every frame, which spares a scene
 * search per frame.
 */
#include "gameplay/ui/fires_view.h"

#include <string>

#include "engine/assets/object_search.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/placeable.h"

namespace TheGame::UI {

void FiresView::RefreshView() {
  if (!ValueText) throw Engine::NullReferenceError(std::string(Exceptions::ViewLabelMissing) + GetSceneObject().Name());
  int burning = 0;
  for (const Engine::Ref<Fire>& fire : _allFires) {
    if (!fire) continue;
    const Placeable* placeable = fire->PlaceableRef();
    // The level must match exactly: with `Level` 1, active fires at levels 0, 1, 1 and 2 show "2".
    // Fires without a placeable are left out.
    if (placeable != nullptr && placeable->IsActive() && fire->CurrentLevel() == Level) ++burning;
  }
  ValueText->SetText(std::to_string(burning));
}

void FiresView::onEnable() {
  _allFires.clear();
  for (Fire* fire : Engine::FindObjectsOfTypeInScenes<Fire>()) _allFires.emplace_back(fire);
}

void FiresView::onFrame() { RefreshView(); }

}  // namespace TheGame::UI
