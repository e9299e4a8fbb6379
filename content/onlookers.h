#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/jobs/native_array.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/jobs/transform_access.h"
#include "engine/jobs/transform_access_array.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
class Scene;
}

namespace Content {

/// A rectangle of ground (world x and z) that onlookers keep to.
struct OnlookerArea {
  float MinX = 0;
  float MaxX = 0;
  float MinZ = 0;
  float MaxZ = 0;

  bool Contains(Engine::Vector3 point) const {
    return point.x >= MinX && point.x <= MaxX && point.z >= MinZ && point.z <= MaxZ;
  }
};

/// One frame of milling about for every onlooker, run by the transform job system in parallel
/// batches. An onlooker stands for a while facing `Watched`, then strolls a few steps to a new spot
/// of its area and stands again. Each call touches only its own unit's entries (its random stream
/// included), so the result does not depend on how many threads run it.
struct OnlookerMillJob {
  Engine::NativeArray<Engine::Vector3> Spots;
  Engine::NativeArray<float> PauseLeft;
  Engine::NativeArray<std::uint32_t> RandomState;
  Engine::NativeArray<int> AreaIndex;
  std::vector<OnlookerArea> Areas;
  Engine::Vector3 Watched{0, 0, 0};
  float DeltaTime = 0;
  float WalkSpeed = 0;
  /// Longest stroll from where an onlooker stands.
  float StrollRadius = 0;
  float MinPause = 0;
  float MaxPause = 0;

  void Execute(int index, Engine::TransformAccess& transform);

 private:
  /// The next draw in [0, 1) of one onlooker's own random stream.
  float NextUnit(int index) const;
  void StandAndWatch(int index, Engine::TransformAccess& transform);
  Engine::Vector3 NextSpot(int index, Engine::Vector3 from);
};

/// The onlookers on the pavement: spawns `Count` copies of `Template` in `Areas` (in turn, at
/// random spots, with random clothes colours and heights) as children of its object at start, then
/// moves all of them every frame with one `OnlookerMillJob`, completed within the frame.
class OnlookerCrowd : public Engine::Component {
 public:
  OnlookerCrowd() = default;
  /// A copy has the same settings; the onlookers spawned belong to the original.
  OnlookerCrowd(const OnlookerCrowd& other);

  Engine::Ref<Engine::SceneObject> Template;
  int Count = 0;
  std::vector<OnlookerArea> Areas;
  /// What the onlookers turn to face while standing.
  Engine::Vector3 Watched{0, 6, 0};
  float WalkSpeed = 0.8f;
  float StrollRadius = 2.5f;
  float MinPause = 2.0f;
  float MaxPause = 7.0f;

  /// The spawned onlookers, in spawn order.
  const std::vector<Engine::Ref<Engine::Transform>>& Units() const { return _units; }
  /// The area each onlooker keeps to (an index into `Areas`).
  int AreaOf(int unit) const { return _areaIndex[unit]; }
  const Engine::TransformAccessArray& TransformArray() const { return _transformArray; }

  /// One frame's milling of every onlooker by `deltaTime` seconds, on up to `maxThreads` threads.
  void MoveUnits(float deltaTime, int maxThreads = Engine::ParallelForTransform::AllThreads);

 protected:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void Spawn();
  void Dispose();

  std::vector<Engine::Ref<Engine::Transform>> _units;
  Engine::TransformAccessArray _transformArray;
  Engine::NativeArray<Engine::Vector3> _spots;
  Engine::NativeArray<float> _pauseLeft;
  Engine::NativeArray<std::uint32_t> _randomState;
  Engine::NativeArray<int> _areaIndex;
};

/// The "Onlooker" template: a small figure (a body in bright clothes and a head, two renderers),
/// feet at the origin, no colliders. Made once in the asset store.
Engine::SceneObject& OnlookerTemplate();

/// A crowd of `count` onlookers on the pavement across the street, behind barriers, spawned and
/// moved by an `OnlookerCrowd` (its job runs through the engine's job system): small low-cost
/// figures that mill about within their areas, x in [-25, -10] and [10, 25], z in [-12, -4].
void AddOnlookers(Engine::Scene& scene, int count);

}  // namespace Content
