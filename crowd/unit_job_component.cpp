/*
 * Moves one unit for one frame, then records where it ended; a dead unit's unchanged position is
 * recorded too.
 */
#include "crowd/unit_job_component.h"

#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"

void UnitJobComponent::Execute(int index, Engine::TransformAccess& transform) {
  Move(transform, index);
  Positions[index] = transform.Position();
}

void UnitJobComponent::Move(Engine::TransformAccess& transform, int id) const {
  if (isDead[id]) return;
  const Engine::Vector3 position = transform.Position();
  if (!isDone[id]) {
    transform.SetPosition(position + Engine::Vector3Up() * (speed * DeltaTime));
    return;
  }
  // With speed 2 and DeltaTime 0.5 this step covers up to 2 units, while a rising unit covers 1.
  const Engine::Vector3 moved = Engine::MoveTowards(position, target, 2 * speed * DeltaTime);
  transform.SetPosition(moved);
  const Engine::Vector3 away(moved.x - target.x, 0, moved.z - target.z);
  if (away != Engine::Vector3Zero()) transform.SetRotation(Engine::LookRotation(away));
}
