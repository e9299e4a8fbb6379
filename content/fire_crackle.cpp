/*
 * Gathers the scene's fires once on enabling, then turns the summed strength of the active ones
 * into the source's volume each frame.
 */
#include "content/fire_crackle.h"

#include <algorithm>

#include "engine/assets/object_search.h"
#include "gameplay/placeable.h"

namespace Content {

void FireCrackle::onEnable() {
  _fires.clear();
  for (TheGame::Fire* fire : Engine::FindObjectsOfTypeInScenes<TheGame::Fire>()) _fires.emplace_back(fire);
}

void FireCrackle::onFrame() {
  if (!Source) return;
  float strength = 0;
  for (const Engine::Ref<TheGame::Fire>& fire : _fires) {
    if (fire && fire->PlaceableRef() != nullptr && fire->PlaceableRef()->IsActive()) {
      strength += static_cast<float>(fire->CurrentLevel() + 1);
    }
  }
  // With FullAt 12, strengths 3 and 3 give half of MaxVolume; the clamp keeps larger sums at
  // MaxVolume.
  Source->SetVolume(MaxVolume * std::min(1.0f, strength / FullAt));
}

}  // namespace Content
