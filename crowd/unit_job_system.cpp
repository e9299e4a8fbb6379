/*
 * Owns a crowd's flags, positions and transforms, and runs one job over them each frame.
 * Initialize sizes the arrays together, MoveUnits builds a job from them and waits for it, and
 * Dispose lets them go. Before Initialize and after Dispose a frame does nothing.
 */
#include "crowd/unit_job_system.h"

#include <string>
#include <utility>

#include "engine/core/errors.h"
#include "engine/time/time.h"

UnitJobSystem::UnitJobSystem(const UnitJobSystem& other) : Component(other) {}

void UnitJobSystem::Initialize(int count, std::vector<Engine::Ref<Engine::Component>> list,
                               std::span<const Engine::Ref<Engine::Transform>> transforms) {
  // Checked before anything is released, so a rejected call leaves the current crowd as it was.
  if (count < 0 || static_cast<std::size_t>(count) != transforms.size()) {
    throw Engine::ArgumentOutOfRangeError("The crowd has " + std::to_string(transforms.size()) +
                                          " transforms but was given a count of " + std::to_string(count) + ".");
  }
  Dispose();
  _positions = Engine::NativeArray<Engine::Vector3>(count);
  isDone = Engine::NativeArray<bool>(count);
  isDead = Engine::NativeArray<bool>(count);
  _list = std::move(list);
  std::vector<Engine::Transform*> units;
  units.reserve(transforms.size());
  for (const Engine::Ref<Engine::Transform>& unit : transforms) units.push_back(unit.Get());
  _transformArray.SetTransforms(units);
  isInit = true;
}

void UnitJobSystem::Dispose() {
  _positions.Dispose();
  isDone.Dispose();
  isDead.Dispose();
  // The job's copies are handles to the same elements; dropping them lets the memory go.
  job = UnitJobComponent{};
  _list.clear();
  _transformArray.Dispose();
  isInit = false;
}

void UnitJobSystem::MoveUnits(float deltaTime, int maxThreads) {
  if (!isInit) return;
  // Rebuilt for each move. The array members are handles to the same elements, so flags set
  // between frames reach the job.
  job = UnitJobComponent{
      .Positions = _positions,
      .isDone = isDone,
      .isDead = isDead,
      .DeltaTime = deltaTime,
      .speed = UnitSpeed,
      .target = Engine::Vector3(0, 0, 0),
  };
  // Complete waits for the job, so positions can be read and flags changed once this returns.
  Engine::ParallelForTransform::Schedule(job, _transformArray, maxThreads).Complete();
}

void UnitJobSystem::onFrame() { MoveUnits(Engine::Time::Delta()); }

void UnitJobSystem::onDestroy() { Dispose(); }
