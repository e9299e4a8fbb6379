/*
 * Answers name and tag queries by comparing hashes, so a snapshot needs to carry no strings.
 */
#include "engine/animation/animator_state_info.h"

#include "engine/animation/animation_hash.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  if (FullPathHash == 0 && ShortNameHash == 0) return false;
  const int hash = StringToAnimationHash(name);
  return hash == FullPathHash || hash == ShortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  // Without this guard a tag hashing to 0 would match the zero TagHash of an empty snapshot.
  if (FullPathHash == 0 && ShortNameHash == 0) return false;
  return StringToAnimationHash(tag) == TagHash;
}

}  // namespace Engine
