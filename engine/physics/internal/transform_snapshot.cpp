/*
 * Records the local values along a transform's parent chain and later walks the chain again to
 * compare them exactly.
 */
#include "engine/physics/internal/transform_snapshot.h"

#include "engine/scene/transform.h"

namespace Engine::PhysicsInternal {

bool TransformSnapshot::Matches(const Transform& transform) const {
  std::size_t index = 0;
  for (const Transform* node = &transform; node != nullptr; node = node->Parent(), ++index) {
    // The chain is now longer than the captured one; an empty snapshot also fails here.
    if (index == _links.size()) return false;
    const Link& link = _links[index];
    if (link.Node != node || link.Position != node->LocalPosition() || link.Rotation != node->LocalRotation() ||
        link.Scale != node->LocalScale()) {
      return false;
    }
  }
  // A shorter chain leaves captured links over, so it does not match.
  return index == _links.size();
}

void TransformSnapshot::Capture(const Transform& transform) {
  _links.clear();
  for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
    _links.push_back(Link{node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
  }
}

}  // namespace Engine::PhysicsInternal
