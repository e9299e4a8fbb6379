/*
 * Keeps one process-wide overlay maker, which SetMaker replaces and Make calls for a new pass.
 */
#include "engine/render/gl/gl_overlay_pass.h"

#include <utility>

namespace Engine {
namespace {

GlOverlayPass::Maker& RegisteredMaker() {
  // Constructed on first use, so a maker can be registered even during static initialisation.
  static GlOverlayPass::Maker maker;
  return maker;
}

}  // namespace

void GlOverlayPass::SetMaker(Maker maker) { RegisteredMaker() = std::move(maker); }

std::unique_ptr<GlOverlayPass> GlOverlayPass::Make() {
  const Maker& maker = RegisteredMaker();
  return maker ? maker() : nullptr;
}

}  // namespace Engine
