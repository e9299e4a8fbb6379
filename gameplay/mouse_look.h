#pragma once

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "gameplay/ui/fixed_touch_field.h"

namespace TheGame {

/// Turns its object by drags on `TouchField`: horizontal movement adds yaw about the up axis,
/// vertical movement adds pitch (a drag up looks up), each scaled by its sensitivity in degrees
/// per pixel and held within its limits. The rotation is local, on top of the rotation the object
/// had when it started. Without a touch field it does nothing and logs one error line.
class MouseLook : public Engine::Component {
 public:
  enum class RotationAxes : int { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  RotationAxes Axes = RotationAxes::MouseXAndY;
  float SensitivityX = 15.0f;
  float SensitivityY = 15.0f;
  float MinimumX = -360.0f;
  float MaximumX = 360.0f;
  float MinimumY = -60.0f;
  float MaximumY = 60.0f;
  Engine::Ref<UI::FixedTouchField> TouchField;

  /// Turns as a drag of `movement` screen pixels on the touch field would; keys and sticks aim
  /// through it too.
  void Turn(Engine::Vector2 movement);

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  /// One wrap of 360 degrees towards zero when beyond ±360, then held to [min, max].
  static float ClampAngle(float angle, float min, float max);
  /// Logs the missing touch field once per component life.
  void ReportMissingTouchField();

  float _rotationX = 0.0f;
  float _rotationY = 0.0f;
  Engine::Quaternion _originalRotation = Engine::QuaternionIdentity();
  bool _missingFieldReported = false;
};

}  // namespace TheGame
