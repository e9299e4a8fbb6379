#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/fire.h"

namespace Content {

/// Makes the crackle loop as loud as the fire is big: silent when nothing burns, full when the
/// burning fires' strengths (1 to 3 each) add up to `FullAt` or more. It follows the fires present
/// when it is enabled.
class FireCrackle : public Engine::Component {
 public:
  Engine::Ref<Engine::AudioSource> Source;
  float MaxVolume = 0.5f;
  float FullAt = 12;

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  std::vector<Engine::Ref<TheGame::Fire>> _fires;
};

}  // namespace Content
