/*
 * Counts frames up to SettleFrames, then restarts the animator's current state on layer 0 at a
 * random normalized time.
 */
#include "content/idle_phase.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace Content {

void IdlePhase::onFrame() {
  if (++_framesSeen != SettleFrames) return;
  if (!Target || !Target->Enabled()) return;
  const int state = Target->GetCurrentAnimatorStateInfo(0).ShortNameHash;
  Target->Play(state, 0, Engine::Random::Range(0.0f, 1.0f));
}

}  // namespace Content
