/*
 * Loads the configured scene on request, or does nothing while none is assigned.
 */
#include "framework/load_scene.h"

namespace Orvane {

void LoadScene::Load() {
  if (SceneToLoad.IsAssigned()) SceneToLoad.Load(LoadingMode);
}

}  // namespace Orvane
