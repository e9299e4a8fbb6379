#pragma once

#include "support/runtime_fixture.h"

namespace TestSupport {

/// The game as it starts: its scenes and start-up registered, the start-up run, the game scene
/// loaded and one frame played.
class GameSceneFixture : public RuntimeFixture {
 public:
  void SetUp() override;
};

}  // namespace TestSupport
