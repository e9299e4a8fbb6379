/*
 * Rebuilds the object's local rotation from two accumulated angles. While the touch field is
 * pressed, onFrame hands its drag to Turn, which adds it to the angles and applies them to the
 * rotation saved in onStart. Because Turn starts from that saved rotation and not from the current
 * one, a local rotation set by other code is overwritten at the next turn.
 */
#include "gameplay/mouse_look.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/exceptions.h"

namespace TheGame {

float MouseLook::ClampAngle(float angle, float min, float max) {
  // With the default yaw limits 370 becomes 10 and the turn carries on, while 800 loses a single
  // round, becomes 440 and is held at 360.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  // Tested in this order, so that limits set the wrong way round give the maximum for every angle
  // not below the minimum.
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void MouseLook::onStart() { _originalRotation = GetTransform().LocalRotation(); }

void MouseLook::onFrame() {
  if (!TouchField) {
    ReportMissingTouchField();
    return;
  }
  if (TouchField->IsPressed()) Turn(TouchField->TouchDist());
}

void MouseLook::ReportMissingTouchField() {
  if (_missingFieldReported) return;
  _missingFieldReported = true;
  Engine::Log::Error(std::string(Exceptions::MouseLookWithoutTouchField) + GetSceneObject().Name());
}

void MouseLook::Turn(Engine::Vector2 movement) {
  const bool yaws = Axes != RotationAxes::MouseY;
  const bool pitches = Axes != RotationAxes::MouseX;
  Engine::Quaternion rotation = _originalRotation;
  if (yaws) {
    _rotationX = ClampAngle(_rotationX + SensitivityX * movement.x, MinimumX, MaximumX);
    rotation = rotation * Engine::AngleAxis(_rotationX, {0.0f, 1.0f, 0.0f});
  }
  if (pitches) {
    _rotationY = ClampAngle(_rotationY + SensitivityY * movement.y, MinimumY, MaximumY);
    // Multiplied on after the yaw, so the pitch tilts about the side axis as already turned.
    rotation = rotation * Engine::AngleAxis(_rotationY, {-1.0f, 0.0f, 0.0f});
  }
  GetTransform().SetLocalRotation(rotation);
}

}  // namespace TheGame
