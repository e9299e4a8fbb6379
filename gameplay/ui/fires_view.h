#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"
#include "gameplay/fire.h"

namespace TheGame::UI {

/// Shows, every frame, how many fires burn at fire level `Level`. The fires counted are those on
/// active objects of the loaded scenes when the view was enabled; later ones wait for the next enable.
class FiresView : public Engine::Component {
 public:
  /// Index into each fire's `FireLevels`.
  std::int32_t Level = 0;
  Engine::Ref<Engine::RichText> ValueText;

  /// Writes the count of burning fires at `Level`. Throws NullReferenceError without `ValueText`.
  void RefreshView();

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  std::vector<Engine::Ref<Fire>> _allFires;
};

}  // namespace TheGame::UI
