/*
 * Rebuilds the arc in each physics step by marching in straight pieces, casting a ray along each
 * one until something is hit or the point limit is reached. The next piece starts at the last
 * point stored, so the list is both the result and the state of the march.
 */
#include "gameplay/shooting/trajectory_simulation.h"

#include <algorithm>
#include <cstddef>

#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/time/time.h"

namespace TheGame::Shooting {

void TrajectorySimulation::onCreate() {
  if (!FirePoint) FirePoint = GetTransform();
}

void TrajectorySimulation::onFixedStep() { SimulatePath(); }

const Engine::Transform& TrajectorySimulation::LaunchPoint() const {
  if (const Engine::Transform* point = FirePoint.Get()) return *point;
  return GetTransform();
}

void TrajectorySimulation::SimulatePath() {
  const Engine::Transform& launch = LaunchPoint();
  _segments.clear();
  // The max keeps a negative limit from becoming a huge size in the cast.
  _segments.reserve(static_cast<std::size_t>(std::max(MaxSegmentCount, 1)));
  _segments.push_back(launch.Position());
  // Inside a physics step the frame delta is the step length.
  Engine::Vector3 velocity = launch.Right() * (FireStrength * Engine::Time::Delta());
  _hitObject.Reset();
  // The start point is stored and the old hit cleared by now, so a limit below 2 still leaves one
  // point and no stale collider.
  if (MaxSegmentCount < 2) return;

  const Engine::Vector3 gravity = Engine::Physics::Gravity();
  for (int i = 0; i + 1 < MaxSegmentCount; ++i) {
    const float squaredSpeed = Engine::SqrMagnitude(velocity);
    // The time to cover SegmentScale at the current speed: 2 units at speed 10 take 0.2. Zero
    // speed gives 0 instead of a division by zero.
    const float segmentTime = squaredSpeed != 0 ? SegmentScale / Engine::Magnitude(velocity) : 0;
    velocity += gravity * segmentTime;
    const Engine::Vector3 start = _segments[static_cast<std::size_t>(i)];
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(start, velocity, hit, SegmentScale, Mask)) {
      _hitObject = hit.collider;
      // The arc ends at the hit distance, not at the full length of the piece.
      _segments.push_back(start + Engine::Normalized(velocity) * hit.distance);
      return;
    }
    _segments.push_back(start + velocity * segmentTime);
  }
}

}  // namespace TheGame::Shooting
