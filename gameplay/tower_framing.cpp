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
  if (first) return points;
  // The floor spacing tells how tall the top floor is.
  const auto& floors = building->Floors;
  const float storey = floors.size() > 1 && floors[0] && floors[1]
                           ? floors[1]->GetTransform().Position().y - floors[0]->GetTransform().Position().y
                           : 3.5f;
  top += storey + RoofHeight;
  const float bay = (right - left) / std::max<float>(1.0f, static_cast<float>(floors[0]->Places.size() - 1));
  left -= bay * 0.5f + SideWall;
  right += bay * 0.5f + SideWall;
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
    if (screen.z <= 0 || x < SideMargin || x > 1 - SideMargin || y < BottomMargin || y > 1 - TopMargin) return false;
  }
  return true;
}

void TowerFraming::Frame() {
  auto* camera = GetComponent<Engine::Camera>();
  const std::vector<Engine::Vector3> points = PointsToShow();
  if (camera == nullptr || points.size() < 4) return;
  _framedAspect = camera->Aspect();
  const Engine::Quaternion rotation = Engine::Euler({-PitchDegrees, 0, 0});
  const Engine::Vector3 forward = Engine::Rotate(rotation, {0, 0, 1});
  // Aim at the middle of the tower's front (the first four points), then back off until all fit.
  const Engine::Vector3 focus{(points[0].x + points[2].x) * 0.5f, (points[0].y + points[1].y) * 0.45f, 0};
  const float latestZ = Weapon ? Weapon->Position().z - BehindWeapon : 0.0f;
  float near = 1.0f, far = 600.0f;
  for (int step = 0; step < 40; ++step) {
    const float distance = (near + far) * 0.5f;
    Engine::Vector3 position = focus - forward * distance;
    position.z = std::min(position.z, latestZ);
    GetTransform().SetPositionAndRotation(position, rotation);
    (ShowsAll(points) ? far : near) = distance;
  }
  Engine::Vector3 position = focus - forward * far;
  position.z = std::min(position.z, latestZ);
  GetTransform().SetPositionAndRotation(position, rotation);
}

}  // namespace TheGame
