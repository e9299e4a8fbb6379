/*
 * Gathers the scenes' victims on enable, then recounts them each frame and writes the lost or
 * remaining number.
 */
#include "gameplay/ui/victims_view.h"

#include <algorithm>
#include <string>

#include "engine/assets/object_search.h"

namespace TheGame::UI {

int VictimsView::LostCount() const {
  // An empty reference counts as lost too, so the total stays fixed: 8 victims with 3 lost leave
  // 5.
  return static_cast<int>(std::ranges::count_if(
      _victims, [](const Engine::Ref<Victim>& victim) { return !victim || victim->IsRagdoll(); }));
}

void VictimsView::RefreshView() {
  if (!ValueText) return;
  const int lost = LostCount();
  ValueText->SetText(std::to_string(Count == Counted::Lost ? lost : Total() - lost));
}

void VictimsView::onEnable() {
  // Cleared first, or enabling again would count the same victims twice.
  _victims.clear();
  for (Victim* victim : Engine::FindObjectsOfTypeInScenes<Victim>()) _victims.emplace_back(victim);
  RefreshView();
}

void VictimsView::onFrame() { RefreshView(); }

}  // namespace TheGame::UI
