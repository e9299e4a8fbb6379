#pragma once

#include <utility>
#include <vector>

#include "crowd/unit_job_system.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

/// Spawns a wave of units around spawn points at start and hands them to a UnitJobSystem.
///
/// Each unit is a copy of the template at a random spawn point: for a point with z ≠ 0 it lands at
/// (random x in [−5, 5], point y + random integer in [−30, 10), point z); for a point with x ≠ 0 at
/// (point x, point y + random integer in [−30, 10), random z in [−5, 5]), drawn afresh and winning
/// when both hold; with both zero it keeps the template's position. It takes the point's rotation.
/// Draws come from the shared generator in that order: the point, then per placement the float
/// before the integer.
class SpawnController : public Engine::Component {
 public:
  SpawnController() = default;
  /// A copy keeps the settings; the units spawned belong to the original.
  SpawnController(const SpawnController& other);

  const std::vector<Engine::Ref<Engine::Transform>>& Points() const { return points; }
  void SetPoints(std::vector<Engine::Ref<Engine::Transform>> spawnPoints) { points = std::move(spawnPoints); }
  /// The unit to copy.
  Engine::SceneObject* Template() const { return template_.Get(); }
  void SetTemplate(const Engine::SceneObject* unit) { template_ = unit; }
  /// How many units one wave spawns; 0 or less spawns none.
  int WaveCounter() const { return wave_counter; }
  void SetWaveCounter(int count) { wave_counter = count; }
  UnitJobSystem* GetSystem() const { return job_system.Get(); }
  void SetSystem(UnitJobSystem* system) { job_system = system; }
  /// The spawned units in spawn order.
  const std::vector<Engine::Ref<Engine::Transform>>& Transforms() const { return transforms; }

  /// Replaces `Transforms` with a new wave of `WaveCounter` units. Without a template, or without
  /// spawn points or with a missing one, it logs an error line and spawns nothing.
  void Spawn();

 protected:
  /// Spawns a wave and hands it to the job system; without one it logs an error line.
  void onStart() override;

 private:
  /// Logs what is missing for a wave; true when nothing is.
  bool CanSpawn() const;
  static void Place(Engine::Transform& unit, const Engine::Transform& point);

  std::vector<Engine::Ref<Engine::Transform>> points;
  Engine::Ref<Engine::SceneObject> template_;
  int wave_counter = 0;
  Engine::Ref<UnitJobSystem> job_system;
  std::vector<Engine::Ref<Engine::Transform>> transforms;
};
