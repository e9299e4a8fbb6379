/*
 * Builds a ray with a unit direction, so GetPoint's parameter measures length.
 */
#include "engine/math/ray.h"

#include "engine/math/vector_math.h"

namespace Engine {

Ray::Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(Normalized(direction)) {}

}  // namespace Engine
