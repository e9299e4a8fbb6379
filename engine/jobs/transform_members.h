#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

class Transform;

namespace Detail {

/// The distinct transforms of an access array at one moment, sorted by address, so a job can ask
/// whether a transform is one of its own. A destroyed entry's address may be reused by a new
/// transform, which then reads as a member: a job only ever errs towards the careful path.
struct TransformMembers {
  std::vector<const Transform*> Sorted;
  /// Some transform appears more than once.
  bool HasDuplicates = false;

  bool Contains(const Transform* transform) const {
    return std::binary_search(Sorted.begin(), Sorted.end(), transform);
  }
};

}  // namespace Detail
}  // namespace Engine
