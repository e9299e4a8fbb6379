/*
 * Places a camera so that the tower, and the weapon if there is one, fit in view. PointsToShow
 * gathers the points that must be visible, Frame searches along a line for the nearest position
 * that fits, and ShowsAll judges each try after PlaceOnLine has moved the camera there. This
 * happens at start and again when the camera's aspect changes.
 */
#include "gameplay/tower_framing.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"

namespace TheGame {
namespace {

/// Room beyond the outermost place points for the walls and the roof.
constexpr float SideWall = 1.0f;
constexpr float RoofHeight = 2.0f;

}  // namespace

void TowerFraming::onStart() { Frame(); }

void TowerFraming::onLateFrame() {
  const auto* camera = GetComponent<Engine::Camera>();
  // Frame stores the aspect only once it has a camera and enough points, so an attempt made
  // without a tower leaves the old value and can be repeated here.
  if (camera != nullptr && camera->Aspect() != _framedAspect) Frame();
}

std::vector<Engine::Vector3> TowerFraming::PointsToShow() const {
  std::vector<Engine::Vector3> points;
  const Building* building = Building::Instance();
  if (building == nullptr || building->Floors.empty()) return points;
  float left = 0, right = 0, top = 0, bottom = 0;
  bool first = true;
  for (const Engine::Ref<BuildingFloor>& floor : building->Floors) {
    if (!floor) continue;
    // Heights come from the floor's own transform and widths from its places, so a floor without
    // places adds nothing.
    const float base = floor->GetTransform().Position().y;
    for (const Engine::Ref<Engine::Transform>& place : floor->Places) {
      if (!place) continue;
      const Engine::Vector3 at = place->Position();
      left = first ? at.x : std::min(left, at.x);
      right = first ? at.x : std::max(right, at.x);
      bottom = first ? base : std::min(bottom, base);
      top = first ? base : std::max(top, base);
      first = false;
    }
  }
  // No place was found, so the four bounds hold no real values.
  if (first) return points;
  // The floor spacing tells how tall the top floor is.
  const auto& floors = building->Floors;
  // With floors at heights 0, 3 and 6 the storey is 3, and the top becomes 6 + 3 + 2 = 11.
  const float storey = floors.size() > 1 && floors[0] && floors[1]
                           ? floors[1]->GetTransform().Position().y - floors[0]->GetTransform().Position().y
                           : 3.5f;
  top += storey + RoofHeight;
  // Three places at x = -3, 0 and 3 give a bay of 3, so each side moves out by 1.5 + 1, to -5.5
  // and 5.5.
  const float bay = (right - left) / std::max<float>(1.0f, static_cast<float>(floors[0]->Places.size() - 1));
  left -= bay * 0.5f + SideWall;
  right += bay * 0.5f + SideWall;
  // Frame relies on this order: bottom left, top left, bottom right, top right, and then the
  // weapon's points with its top last.
  for (const float x : {left, right}) {
    points.push_back({x, bottom, 0});
    points.push_back({x, top, 0});
  }
  if (Weapon) {
    const Engine::Vector3 at = Weapon->Position();
    points.push_back({at.x, at.y, at.z});
    points.push_back({at.x, at.y + WeaponHeight, at.z});
  }
  return points;
}

bool TowerFraming::ShowsAll(const std::vector<Engine::Vector3>& points) const {
  const auto* camera = GetComponent<Engine::Camera>();
  const Engine::Rect view = camera->PixelRect();
  for (const Engine::Vector3& point : points) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(point);
    const float x = (screen.x - view.x) / view.width;
    const float y = (screen.y - view.y) / view.height;
    // Depth is tested too, because a point behind the camera can still project to a position
    // inside the margins.
    if (screen.z <= 0 || x < SideMargin || x > 1 - SideMargin || y < BottomMargin || y > 1 - TopMargin) return false;
  }
  return true;
}

void TowerFraming::Frame() {
  auto* camera = GetComponent<Engine::Camera>();
  const std::vector<Engine::Vector3> points = PointsToShow();
  // Fewer than four points means there are no tower corners. ShowsAll uses the camera without a
  // null check, so this return has to come first.
  if (camera == nullptr || points.size() < 4) return;
  _framedAspect = camera->Aspect();
  // The camera sits on the line from the tower's foot over the weapon's top, so the weapon never
  // hides the lowest floor, and backs off along it until everything fits, looking at the tower.
  const Engine::Vector3 foot{(points[0].x + points[2].x) * 0.5f, points[0].y, 0};
  const Engine::Vector3 focus{foot.x, points[0].y + (points[1].y - points[0].y) * FocusHeight, 0};
  const Engine::Vector3 over = Weapon ? points.back() + Engine::Vector3{0, ClearanceOverWeapon, 0}
                                      : Engine::Vector3{foot.x, focus.y * 0.5f, -BehindWeapon};
  const Engine::Vector3 away = over - foot;
  // Bisection over multiples of away: a reach that fits becomes far, one that does not becomes
  // near. The first try is 30.5, and if that fits the next is 15.75.
  float near = 1.0f, far = 60.0f;
  for (int step = 0; step < 40; ++step) {
    const float reach = (near + far) * 0.5f;
    PlaceOnLine(foot + away * reach, focus);
    (ShowsAll(points) ? far : near) = reach;
  }
  // The last try of the loop may not have fitted, so the camera goes back to far: the smallest
  // reach that was seen to fit, or 60 if none did.
  PlaceOnLine(foot + away * far, focus);
}

void TowerFraming::PlaceOnLine(Engine::Vector3 position, Engine::Vector3 focus) {
  GetTransform().SetPositionAndRotation(position, Engine::LookRotation(focus - position));
}

}  // namespace TheGame
