#pragma once

#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/trajectory_simulation.h"

namespace TheGame::Shooting {

/// Draws a trajectory's latest polyline with a line renderer, copied every frame.
class TrajectoryDebugView : public Engine::Component {
 public:
  /// The line that shows the arc.
  Engine::Ref<Engine::LineRenderer> SightLine;
  /// The trajectory to draw.
  Engine::Ref<TrajectorySimulation> Weapon;

 protected:
  /// Logs an error line when a reference is missing; the view then draws nothing.
  void onCreate() override;
  void onFrame() override;
};

}  // namespace TheGame::Shooting
