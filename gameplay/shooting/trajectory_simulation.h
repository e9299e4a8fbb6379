#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

namespace TheGame::Shooting {

/// The weapon's jet as a ballistic arc under the physics world's gravity: every physics step it is
/// rebuilt from scratch as a polyline from `FirePoint`, launched along the fire point's right axis,
/// and the first collider it runs into is kept as `HitObject`. Nothing is launched; the arc is a
/// query. Between steps readers see the latest step's results.
class TrajectorySimulation : public Engine::Component {
 public:
  /// Most points the polyline may hold, the fire point included.
  int MaxSegmentCount = 10;
  /// Length of one segment in world units, and the reach of each segment's ray.
  float SegmentScale = 2;
  /// Launch strength: the launch speed is this times the physics step length.
  float FireStrength = 500;
  /// Layers the arc can hit.
  Engine::LayerMask Mask = Engine::LayerMask::DefaultRaycastLayers();
  /// Start and launch direction (right axis); the own transform when content leaves it unset.
  Engine::Ref<Engine::Transform> FirePoint;

  /// The polyline of the latest physics step in world space; the same list object every step.
  const std::vector<Engine::Vector3>& Segments() const { return _segments; }
  /// The first collider the latest arc hit, or null.
  Engine::Collider* HitObject() const { return _hitObject.Get(); }

 protected:
  void onCreate() override;
  void onFixedStep() override;

 private:
  /// One full recomputation of `Segments` and `HitObject`.
  void SimulatePath();
  /// `FirePoint`, or the own transform once the fire point is gone.
  const Engine::Transform& LaunchPoint() const;

  std::vector<Engine::Vector3> _segments;
  Engine::Ref<Engine::Collider> _hitObject;
};

}  // namespace TheGame::Shooting
