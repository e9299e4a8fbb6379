#pragma once

#include <span>
#include <vector>

#include "crowd/unit_job_component.h"
#include "engine/core/ref.h"
#include "engine/jobs/native_array.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/jobs/transform_access_array.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

/// Moves a crowd of unit transforms every frame with one parallel transform job (UnitJobComponent)
/// and waits for it within the same frame, so no job outlives the frame. Every unit rises until
/// someone sets its `isDone` flag (it then walks to the origin) or its `isDead` flag (it stops).
/// The arrays are released by `Dispose`, at the latest when the component is destroyed.
class UnitJobSystem : public Engine::Component {
 public:
  /// Rising speed of the units, in units per second.
  static constexpr float UnitSpeed = 2;

  UnitJobSystem() = default;
  /// A copy starts uninitialised: the arrays and the units belong to the original.
  UnitJobSystem(const UnitJobSystem& other);

  /// Per unit: world position after the last move.
  Engine::NativeArray<Engine::Vector3> _positions;
  /// Per unit, writable between frames: walk towards the origin instead of rising.
  Engine::NativeArray<bool> isDone;
  /// Per unit, writable between frames: frozen.
  Engine::NativeArray<bool> isDead;
  /// The job value of the latest move.
  UnitJobComponent job;

  /// Takes over `transforms` (index i is unit i; missing ones are skipped) with `count` zeroed
  /// entries in each array, all flags false. An earlier initialisation is disposed first.
  /// Throws ArgumentOutOfRangeError unless `count` equals the number of transforms.
  void Initialize(int count, std::vector<Engine::Ref<Engine::Component>> list,
                  std::span<const Engine::Ref<Engine::Transform>> transforms);
  /// Releases every array and the transforms; the mover then rests until initialised again.
  /// Disposing twice does nothing.
  void Dispose();
  bool IsInitialized() const { return isInit; }
  const Engine::TransformAccessArray& TransformArray() const { return _transformArray; }

  /// One move of every unit by `deltaTime` seconds on up to `maxThreads` threads, completed before
  /// it returns (the frame's move uses the frame's delta and all threads). Nothing before
  /// initialisation.
  void MoveUnits(float deltaTime, int maxThreads = Engine::ParallelForTransform::AllThreads);

 protected:
  void onFrame() override;
  void onDestroy() override;

 private:
  /// Kept with the units; not used by the move.
  std::vector<Engine::Ref<Engine::Component>> _list;
  Engine::TransformAccessArray _transformArray;
  bool isInit = false;
};
