#pragma once

#include "engine/jobs/native_array.h"
#include "engine/jobs/transform_access.h"
#include "engine/math/vector.h"

/// One frame of crowd movement, run by the transform job system once per unit in parallel
/// batches. A call touches only its own unit and its own index of `Positions`; the flags are only
/// read, so the result does not depend on how many threads run it.
struct UnitJobComponent {
  /// Written: each unit's world position after its move.
  Engine::NativeArray<Engine::Vector3> Positions;
  /// Per unit: walk towards `target` instead of rising.
  Engine::NativeArray<bool> isDone;
  /// Per unit: stay put (wins over `isDone`).
  Engine::NativeArray<bool> isDead;
  float DeltaTime = 0;
  /// Rising speed in units per second; walking goes at twice this.
  float speed = 0;
  Engine::Vector3 target{0, 0, 0};

  /// Moves unit `index`, then records its position.
  void Execute(int index, Engine::TransformAccess& transform);
  /// Dead: nothing. Done: steps towards `target` by 2 × `speed` × `DeltaTime` without passing it
  /// and turns to face horizontally away from it (keeping its facing once right above or below
  /// it). Otherwise: rises along world up by `speed` × `DeltaTime`.
  void Move(Engine::TransformAccess& transform, int id) const;
};
