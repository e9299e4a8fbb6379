/*
 * Creates a wave of template copies at randomly picked points and, at start, hands their
 * transforms to the job system. The settings are checked before anything is created, so a failed
 * check gives an empty wave, not a partial one. That empty wave is still passed on to the job
 * system.
 */
#include "crowd/spawn_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"

namespace {
constexpr const char* MissingTemplate = "SpawnController: no unit template to spawn.";
constexpr const char* MissingPoint = "SpawnController: a spawn point is missing.";
constexpr const char* MissingSystem = "SpawnController: no UnitJobSystem to hand the units to.";
}  // namespace

SpawnController::SpawnController(const SpawnController& other)
    : Component(other),
      points(other.points),
      template_(other.template_),
      wave_counter(other.wave_counter),
      job_system(other.job_system) {}

void SpawnController::Spawn() {
  // Cleared ahead of the checks, so a refused wave leaves an empty list.
  transforms.clear();
  if (wave_counter <= 0 || !CanSpawn()) return;
  transforms.reserve(static_cast<std::size_t>(wave_counter));
  for (int j = 0; j < wave_counter; ++j) {
    Engine::Transform& unit = Engine::Instantiate(*template_).GetTransform();
    // The upper bound is exclusive: three points give 0, 1 or 2.
    const int a = Engine::Random::Range(0, static_cast<int>(points.size()));
    const Engine::Transform& point = *points[static_cast<std::size_t>(a)];
    Place(unit, point);
    transforms.emplace_back(unit);
  }
}

void SpawnController::onStart() {
  Spawn();
  if (!job_system) {
    Engine::Log::Error(MissingSystem);
    return;
  }
  job_system->Initialize(static_cast<int>(transforms.size()), {}, transforms);
}

bool SpawnController::CanSpawn() const {
  if (!template_) {
    Engine::Log::Error(MissingTemplate);
    return false;
  }
  // One missing point refuses the whole wave, because Spawn dereferences its pick unchecked.
  if (points.empty() || std::ranges::any_of(points, [](const auto& point) { return !point; })) {
    Engine::Log::Error(MissingPoint);
    return false;
  }
  return true;
}

void SpawnController::Place(Engine::Transform& unit, const Engine::Transform& point) {
  const Engine::Vector3 p = point.Position();
  if (p.z != 0) {
    const float x = Engine::Random::Range(-5.0f, 5.0f);
    const int rise = Engine::Random::Range(-30, 10);
    unit.SetPosition({x, p.y + static_cast<float>(rise), p.z});
  }
  // A point at (4, 2, 6) passes both tests; this second placement then sets x to 4 and y between
  // -28 and 11.
  if (p.x != 0) {
    const float z = Engine::Random::Range(-5.0f, 5.0f);
    const int rise = Engine::Random::Range(-30, 10);
    unit.SetPosition({p.x, p.y + static_cast<float>(rise), z});
  }
  unit.SetRotation(point.Rotation());
}
