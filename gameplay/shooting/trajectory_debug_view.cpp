/*
 * Copies the trajectory's points into a line renderer. A missing reference is reported at creation
 * only; the check in each frame is silent, so it does not flood the log and a reference set later
 * starts the drawing.
 */
#include "gameplay/shooting/trajectory_debug_view.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace TheGame::Shooting {
namespace {
constexpr std::string_view ReferenceMissing =
    "TrajectoryDebugView needs its SightLine and Weapon to draw, and one is missing: ";
}  // namespace

void TrajectoryDebugView::onCreate() {
  if (!SightLine || !Weapon) Engine::Log::Error(std::string(ReferenceMissing) + GetSceneObject().Name());
}

void TrajectoryDebugView::onFrame() {
  if (!SightLine || !Weapon) return;
  SightLine->SetPositions(Weapon->Segments());
}

}  // namespace TheGame::Shooting
