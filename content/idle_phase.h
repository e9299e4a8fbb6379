#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Content {

/// Starts its animator's idle at a random point of its loop, so that people sharing an idle do not
/// move in step. It acts once, a few frames in, when the animator has entered its idle state.
class IdlePhase : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> Target;
  int SettleFrames = 3;

 protected:
  void onFrame() override;

 private:
  int _framesSeen = 0;
};

}  // namespace Content
