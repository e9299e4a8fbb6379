#pragma once

#include <cstddef>

namespace Engine::GlDrawCalls {

/// Every draw call of the GL renderer goes through these, so a frame can say how many it made.
/// Main thread only, like every GL call.
void Arrays(int firstVertex, int vertexCount);
/// Triangles from the bound element buffer's 32-bit indices starting at `firstIndex`.
void Elements(std::size_t firstIndex, int indexCount);
void ElementsInstanced(std::size_t firstIndex, int indexCount, int instanceCount);

/// Draw calls made since the last reset.
int Count();
void ResetCount();

}  // namespace Engine::GlDrawCalls
