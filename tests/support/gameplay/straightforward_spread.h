#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/math/vector.h"
#include "gameplay/building.h"
#include "gameplay/placeable_point_pair.h"

namespace TestSupport {

/// What a spread of `building` lights, in order, found the plain way: for every burning point,
/// every candidate's world position is read and all candidates are stably sorted by squared
/// distance. The measure and the oracle for the building's own spread; header-only so that the
/// benchmarks share it. Reads the placed pairs from the floors, as building them collected them.
inline std::vector<TheGame::PlaceablePointPair> StraightforwardPointsToLight(const TheGame::Building& building) {
  std::vector<TheGame::PlaceablePointPair> sources;
  std::vector<TheGame::PlaceablePointPair> candidates;
  for (const auto& floor : building.Floors) {
    if (!floor) continue;
    for (const TheGame::PlaceablePointPair& pair : floor->PlacedObjects()) {
      if (!pair.PlacedObject || !pair.PlacePoint) continue;
      if (pair.PlacedObject->IsActive()) {
        sources.push_back(pair);
      } else if (building.AllowReactivation || pair.PlacedObject->DeactivationsCount() == 0) {
        candidates.push_back(pair);
      }
    }
  }
  const std::size_t perSource =
      building.ActivateNearestPointCount > 0
          ? std::min(static_cast<std::size_t>(building.ActivateNearestPointCount), candidates.size())
          : 0;

  struct Candidate {
    float SquaredDistance;
    const TheGame::PlaceablePointPair* Pair;
  };
  std::vector<TheGame::PlaceablePointPair> toLight;
  for (const TheGame::PlaceablePointPair& source : sources) {
    const Engine::Vector3 origin = source.PlacePoint->Position();
    std::vector<Candidate> ordered;
    ordered.reserve(candidates.size());
    for (const TheGame::PlaceablePointPair& candidate : candidates) {
      const Engine::Vector3 offset = candidate.PlacePoint->Position() - origin;
      ordered.push_back(Candidate{glm::dot(offset, offset), &candidate});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Candidate& a, const Candidate& b) { return a.SquaredDistance < b.SquaredDistance; });
    for (std::size_t i = 0; i < perSource; ++i) toLight.push_back(*ordered[i].Pair);
  }
  return toLight;
}

}  // namespace TestSupport
