/*
 * Applies one unscaled turn per frame or per call.
 */
#include "crowd/rotater.h"

#include "engine/scene/transform.h"

void Rotater::Rotate() { GetTransform().Rotate(dir, Engine::Space::Self); }

void Rotater::onFrame() {
  if (work_type == WorkType::ToUpdate) Rotate();
}
