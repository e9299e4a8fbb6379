/*
 * Wraps the GL triangle draws so that each one also bumps a single file-wide counter, which Count
 * reads and ResetCount zeroes.
 */
#include "engine/render/gl/gl_draw_calls.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace Engine::GlDrawCalls {
namespace {

int drawCalls = 0;

const void* IndexOffset(std::size_t firstIndex) {
  // Turns an index number into a byte offset: firstIndex 6 gives 6 * 4 = 24.
  return reinterpret_cast<const void*>(  // NOLINT: GL takes buffer offsets as pointers
      static_cast<std::uintptr_t>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace

void Arrays(int firstVertex, int vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  ++drawCalls;
}

void Elements(std::size_t firstIndex, int indexCount) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, IndexOffset(firstIndex));
  ++drawCalls;
}

void ElementsInstanced(std::size_t firstIndex, int indexCount, int instanceCount) {
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, IndexOffset(firstIndex), instanceCount);
  // Counts once, however many instances the call draws.
  ++drawCalls;
}

int Count() { return drawCalls; }

void ResetCount() { drawCalls = 0; }

}  // namespace Engine::GlDrawCalls
