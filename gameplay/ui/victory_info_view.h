#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"

namespace TheGame::UI {

/// The victory screen's content, filled when it is enabled: the coins the stored level pays, and
/// one to three stars by how high the fire climbed (three when it stayed in the lowest third of
/// the floors). Show it before the stored level moves on.
class VictoryInfoView : public Engine::Component {
 public:
  Engine::Ref<Engine::RichText> CoinsText;
  Engine::Ref<Engine::SceneObject> Start1;
  Engine::Ref<Engine::SceneObject> Start2;
  Engine::Ref<Engine::SceneObject> Start3;

  /// Writes "+<coins>" and shows the stars. Throws NullReferenceError without `CoinsText`, and
  /// InvalidOperationError, leaving the stars as they are, without a building that has floors.
  void RefreshView();

 protected:
  void onEnable() override;

 private:
  /// 3, 2 or 1 by the highest burning floor over the floor count.
  static int StarCount(float climbed);
  void ShowStars(int count);
};

}  // namespace TheGame::UI
