#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace TheGame {

/// Places the camera on its object so that the level's whole tower, from the street to the roof,
/// and the player's weapon are in view at every window shape, with room at the top for the HUD.
/// The camera looks at the tower from behind and above the weapon, high enough that the tower's
/// foot shows over the weapon; it is placed again whenever the view's aspect changes.
class TowerFraming : public Engine::Component {
 public:
  /// Kept in view below the tower, with its own height above it.
  Engine::Ref<Engine::Transform> Weapon;
  float WeaponHeight = 3.0f;
  /// Fractions of the view kept free at the top (the HUD), the bottom and each side.
  float TopMargin = 0.12f;
  float BottomMargin = 0.03f;
  float SideMargin = 0.04f;
  /// Where on the tower's height the camera looks (0 the foot, 1 the roof).
  float FocusHeight = 0.45f;
  /// How far above the weapon's top the line of sight to the tower's foot passes.
  float ClearanceOverWeapon = 0.6f;
  /// Without a weapon: how far in front of the tower the camera's line starts.
  float BehindWeapon = 15.0f;

  /// Frames the current building now (nothing without a building or a camera).
  void Frame();

 protected:
  void onStart() override;
  void onLateFrame() override;

 private:
  std::vector<Engine::Vector3> PointsToShow() const;
  bool ShowsAll(const std::vector<Engine::Vector3>& points) const;
  void PlaceOnLine(Engine::Vector3 position, Engine::Vector3 focus);

  float _framedAspect = 0;
};

}  // namespace TheGame
