#pragma once

#include "engine/events/bound_event.h"
#include "engine/scene/component.h"

namespace Orvane {

/// Raises an event at each step of its scene's start: creation, start and the first frame. After the
/// first frame it disables itself; enabling it again raises `PreFirstUpdate` once more at its next frame.
class OnSceneLoaded : public Engine::Component {
 public:
  Engine::BoundEvent<> PreCreate;
  Engine::BoundEvent<> PreStart;
  Engine::BoundEvent<> PreFirstUpdate;

 protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
};

}  // namespace Orvane
