/*
 * Keeps one process-wide pointer to the installed backend and falls back to a shared null backend
 * while it is null, so callers can draw without checking.
 */
#include "engine/render/render_backend.h"

namespace Engine {
namespace {

NullRenderBackend& NullBackend() {
  static NullRenderBackend backend;
  return backend;
}

RenderBackend*& Installed() {
  static RenderBackend* backend = nullptr;
  return backend;
}

}  // namespace

RenderBackend& RenderBackend::Current() { return Installed() != nullptr ? *Installed() : NullBackend(); }

void RenderBackend::SetCurrent(RenderBackend* backend) { Installed() = backend; }

}  // namespace Engine
