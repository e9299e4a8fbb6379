#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"
#include "gameplay/victim.h"

namespace TheGame::UI {

/// Counts the people of the level every frame: those still waiting in the building, or those lost
/// to the fire (fallen as ragdolls). It counts the victims present when it is enabled.
class VictimsView : public Engine::Component {
 public:
  enum class Counted { InBuilding, Lost };

  Counted Count = Counted::InBuilding;
  Engine::Ref<Engine::RichText> ValueText;

  int Total() const { return static_cast<int>(_victims.size()); }
  int LostCount() const;
  /// Writes the count in decimal digits; without `ValueText` it does nothing.
  void RefreshView();

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  std::vector<Engine::Ref<Victim>> _victims;
};

}  // namespace TheGame::UI
