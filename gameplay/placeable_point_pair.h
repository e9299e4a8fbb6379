#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "gameplay/placeable.h"

namespace TheGame {

/// A placed copy and the place point it was placed under; the point's world position is where the
/// copy stands when fire spreads between points.
struct PlaceablePointPair {
  Engine::Ref<Placeable> PlacedObject;
  Engine::Ref<Engine::Transform> PlacePoint;
};

}  // namespace TheGame
