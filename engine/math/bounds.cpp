/*
 * Works out box tests and growth axis by axis from the Min and Max corners, storing results as
 * centre and half-size.
 */
#include "engine/math/bounds.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/math/vector_math.h"

namespace Engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
  Vector3 low = glm::min(min, max);
  Vector3 high = glm::max(min, max);
  // Corners (4, 0, 0) and (0, 2, 2) give centre (2, 1, 1) and extents (2, 1, 1).
  return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Bounds Bounds::FromCenterSize(Vector3 center, Vector3 size) { return {center, glm::abs(size) * 0.5f}; }

bool Bounds::Contains(Vector3 point) const {
  return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
}

// Both forms leave a box that already holds the input untouched, so rounding never shifts it.
void Bounds::Encapsulate(Vector3 point) {
  if (!Contains(point)) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
  }
}

void Bounds::Encapsulate(const Bounds& other) {
  // A box is convex, so holding both opposite corners means holding all of other.
  if (Contains(other.Min()) && Contains(other.Max())) {
    return;
  }
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Intersects(const Bounds& other) const {
  // The ranges must meet on all three axes; x ranges 0 to 1 and 1 to 2 touch and count.
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }

float Bounds::SqrDistance(Vector3 point) const { return SqrMagnitude(point - ClosestPoint(point)); }

}  // namespace Engine
