#pragma once

#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "framework/singleton.h"

namespace TheGame {

/// Builds the level the progress store names, pays its coins when it is finished and moves the
/// store on to the next level, wrapping to the first after the last.
class LevelManager : public Orvane::Singleton<LevelManager> {
 public:
  /// Build the current level when the component is created.
  bool BuildOnCreate = true;
  /// The scene's main light, recoloured per level; may be empty.
  Engine::Ref<Engine::Light> MainLigth;

  /// Applies the current level's sky, ambient colours, fog and main light, then instantiates its
  /// location at the template's own placement, at the scene root.
  void BuildCurrentLevel();
  /// Pays the current level's coins and saves the progress file.
  void FinishLevel();
  /// Advances the stored level (wrapping to 0 after the last) and saves the progress file.
  void NextLevel();

 protected:
  void onCreate() override;
};

}  // namespace TheGame
