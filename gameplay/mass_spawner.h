#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "framework/object_pool.h"
#include "framework/object_pool_collection.h"
#include "framework/poolable_object.h"
#include "framework/singleton.h"

namespace TheGame {

/// The scene's one source of pooled effect copies. Pools hang under the spawner's own scene object;
/// `Preload` fills some of them before the first frame, and `Spawn` makes a pool of 5 for any other
/// template on first use.
class MassSpawner : public Orvane::Singleton<MassSpawner> {
 public:
  /// A pool to fill at start: `Count` sleeping copies of `Template`.
  struct PreloadRecord {
    Engine::Ref<Orvane::PoolableObject> Template;
    int Count = 0;
  };

  MassSpawner() = default;
  /// A copy keeps the preload list and gets pools of its own when it is created.
  MassSpawner(const MassSpawner& other);

  /// Pools to fill at start, in order; a template listed again is filled only by its first record.
  std::vector<PreloadRecord> Preload;

  /// An awake copy of `templateObject` from its pool, or null when the pool hands out a copy that
  /// is not a T. Throws InvalidOperationError before the spawner was created.
  template <class T>
    requires std::derived_from<T, Orvane::PoolableObject>
  T* Spawn(const T& templateObject) {
    return dynamic_cast<T*>(&PoolOf(templateObject).Pop());
  }

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  Orvane::ObjectPool<Orvane::PoolableObject>& PoolOf(const Orvane::PoolableObject& templateObject);

  std::unique_ptr<Orvane::ObjectPoolCollection<Orvane::PoolableObject>> _pools;
};

}  // namespace TheGame
