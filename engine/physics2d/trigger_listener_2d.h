#pragma once

namespace Engine {

class Collider2D;
class PhysicsWorld2D;

/// Implemented by components that want to hear when a 2D collider on their scene object starts or
/// stops overlapping another one where at least one of the two is a trigger. The world calls every
/// listener on the object (enabled or not, so that a listener may switch itself on in response)
/// while the object is active in the hierarchy. `other` is valid only during the call: keep a Ref.
/// An exception that escapes a callback is logged as an error line and the other listeners still run.
class ITriggerListener2D {
 public:
  virtual ~ITriggerListener2D() = default;

 protected:
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}

 private:
  friend class PhysicsWorld2D;
};

}  // namespace Engine
