#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace Engine {

/// A ball-and-socket link for ragdolls between the rigid body on its own object and the connected
/// body (or a fixed point in the world when none is set): the two keep their anchor points
/// together, the own body twists about `Axis` by at most ±`TwistLimit` and swings the axis away by
/// at most `Swing1Limit` about `SwingAxis` and `Swing2Limit` about the direction square to both.
/// Angles are in degrees, clamped to 0–180; the rest pose is the bodies' placement when the joint
/// is made, which happens while both bodies are in the world. Changing a setting remakes it.
class CharacterJoint : public Component {
 public:
  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint&) = default;

  RigidBody* ConnectedBody() const { return _connectedBody.Get(); }
  void SetConnectedBody(RigidBody* body) {
    _connectedBody = body;
    ++_anySettingsRevision;
  }
  /// The link point in the own object's local space.
  Vector3 Anchor() const { return _anchor; }
  void SetAnchor(Vector3 anchor) {
    _anchor = anchor;
    ++_anySettingsRevision;
  }
  /// The twist axis in the own object's local space.
  Vector3 Axis() const { return _axis; }
  void SetAxis(Vector3 axis) {
    _axis = axis;
    ++_anySettingsRevision;
  }
  /// The first swing axis in the own object's local space; it is made square to `Axis`.
  Vector3 SwingAxis() const { return _swingAxis; }
  void SetSwingAxis(Vector3 axis) {
    _swingAxis = axis;
    ++_anySettingsRevision;
  }
  float TwistLimit() const { return _twistLimit; }
  void SetTwistLimit(float degrees) {
    _twistLimit = degrees;
    ++_anySettingsRevision;
  }
  float Swing1Limit() const { return _swing1Limit; }
  void SetSwing1Limit(float degrees) {
    _swing1Limit = degrees;
    ++_anySettingsRevision;
  }
  float Swing2Limit() const { return _swing2Limit; }
  void SetSwing2Limit(float degrees) {
    _swing2Limit = degrees;
    ++_anySettingsRevision;
  }
  /// Whether the two linked bodies still collide with each other (off by default).
  bool EnableCollision() const { return _enableCollision; }
  /// Counts changes of the settings of every joint, so that the world can tell that none changed.
  static std::uint64_t AnySettingsRevision() { return _anySettingsRevision; }
  void SetEnableCollision(bool enable) {
    _enableCollision = enable;
    ++_anySettingsRevision;
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Ref<RigidBody> _connectedBody;
  Vector3 _anchor{0, 0, 0};
  Vector3 _axis{1, 0, 0};
  Vector3 _swingAxis{0, 1, 0};
  float _twistLimit = 20.0f;
  float _swing1Limit = 40.0f;
  float _swing2Limit = 40.0f;
  bool _enableCollision = false;
  static inline std::uint64_t _anySettingsRevision = 0;
};

}  // namespace Engine
