#pragma once

#include "content/tower_template.h"

namespace Content {

/// The facade's layout, shared by everything that lines up with it (fires, windows, victims, the
/// wet-paint mask). The facade is the tower's front at local z = 0, facing the street along -z;
/// the rooms reach back along +z. Floor i's base is at y = i x FloorHeight. Each floor has one
/// window bay per place point, centred on it.
namespace FacadeGrid {

/// How deep the tower reaches back from its facade.
inline constexpr float Depth = 8.0f;
/// Height of a window's sill above its floor's base.
inline constexpr float WindowSill = 0.8f;

inline float BayWidth(const TowerPlan& plan) { return plan.Width / static_cast<float>(plan.PointsPerFloor); }
inline float BayCentreX(const TowerPlan& plan, int bay) {
  return -plan.Width * 0.5f + BayWidth(plan) * (static_cast<float>(bay) + 0.5f);
}
inline float FloorBase(const TowerPlan& plan, int floor) { return plan.FloorHeight * static_cast<float>(floor); }
/// Height of a window's head above its floor's base.
inline float WindowHead(const TowerPlan& plan) { return plan.FloorHeight - 0.55f; }
inline float WindowWidth(const TowerPlan& plan) { return BayWidth(plan) * 0.64f; }
inline float TowerHeight(const TowerPlan& plan) { return plan.FloorHeight * static_cast<float>(plan.FloorCount); }

}  // namespace FacadeGrid
}  // namespace Content
