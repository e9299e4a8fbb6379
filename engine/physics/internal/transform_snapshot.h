#pragma once

// Internal to the physics layer: a cheap way to tell that a transform's world placement cannot
// have changed, so that syncing before every query stays affordable.

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {
class Transform;
}

namespace Engine::PhysicsInternal {

/// The local values of a transform and of each of its ancestors, as they were when captured.
class TransformSnapshot {
 public:
  /// Whether the transform, its parents and their local values all read as captured: then its
  /// world placement is unchanged too.
  bool Matches(const Transform& transform) const;
  void Capture(const Transform& transform);

 private:
  struct Link {
    const Transform* Node;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
  };
  std::vector<Link> _links;
};

}  // namespace Engine::PhysicsInternal
