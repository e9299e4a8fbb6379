/*
 * Hands out copies from one pool collection, which onCreate makes and onStart fills from the
 * preload list. PoolOf, the way in for Spawn, throws until onCreate has run.
 */
#include "gameplay/mass_spawner.h"

#include <string>

#include "engine/core/errors.h"
#include "gameplay/exceptions.h"

namespace TheGame {

namespace {
constexpr int SpawnPoolSize = 5;
}  // namespace

// A unique_ptr cannot be copied, so _pools starts null in the copy.
MassSpawner::MassSpawner(const MassSpawner& other) : Singleton(other), Preload(other.Preload) {}

void MassSpawner::onCreate() {
  Singleton::onCreate();
  _pools = std::make_unique<Orvane::ObjectPoolCollection<Orvane::PoolableObject>>();
}

void MassSpawner::onStart() {
  for (const PreloadRecord& record : Preload) {
    // A record with an empty template is skipped.
    if (record.Template) _pools->GetPool(*record.Template, GetTransform(), record.Count);
  }
}

Orvane::ObjectPool<Orvane::PoolableObject>& MassSpawner::PoolOf(const Orvane::PoolableObject& templateObject) {
  if (!_pools) throw Engine::InvalidOperationError(std::string(Exceptions::SpawnerNotCreated));
  return _pools->GetPool(templateObject, GetTransform(), SpawnPoolSize);
}

}  // namespace TheGame
