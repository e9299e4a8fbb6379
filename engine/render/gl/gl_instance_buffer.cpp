/*
 * Keeps per-instance data in one GL buffer and describes its layout to a vertex array. Upload
 * replaces the whole contents; Attach then aims the attributes at a chosen starting instance, so
 * one upload can serve several draws. Attach changes whichever vertex array is bound, so the
 * caller must bind that first.
 */
#include "engine/render/gl/gl_instance_buffer.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace Engine {
namespace {

constexpr GLuint ModelAttribute = 4;
constexpr GLuint NormalMatrixAttribute = 8;
constexpr GLuint BaseColorAttribute = 11;
constexpr GLuint EmissionAttribute = 12;
constexpr GLuint SurfaceAttribute = 13;

void SetAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GlInstance),
                        reinterpret_cast<const void*>(offset));  // NOLINT: GL takes buffer offsets as pointers
  // A divisor of 1 advances the attribute once per instance instead of once per vertex.
  glVertexAttribDivisor(index, 1);
}

}  // namespace

GlInstanceBuffer::GlInstanceBuffer() { glGenBuffers(1, &_buffer); }

GlInstanceBuffer::~GlInstanceBuffer() {
  if (_stamp.IsLive()) glDeleteBuffers(1, &_buffer);
}

void GlInstanceBuffer::Upload(std::span<const GlInstance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlInstanceBuffer::Attach(std::size_t first) const {
  const std::size_t base = first * sizeof(GlInstance);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix takes one location per column: column 2 goes to location 6, 2 * 16 = 32 bytes into
    // Model.
    SetAttribute(ModelAttribute + column, 4, base + offsetof(GlInstance, Model) + column * sizeof(Vector4));
  }
  for (GLuint column = 0; column < 3; ++column) {
    SetAttribute(NormalMatrixAttribute + column, 3,
                 base + offsetof(GlInstance, NormalMatrix) + column * sizeof(Vector3));
  }
  SetAttribute(BaseColorAttribute, 4, base + offsetof(GlInstance, BaseColor));
  SetAttribute(EmissionAttribute, 4, base + offsetof(GlInstance, Emission));
  // Three floats read from Smoothness on also take in Lit and Fog, so these fields must stay
  // adjacent and in this order.
  SetAttribute(SurfaceAttribute, 3, base + offsetof(GlInstance, Smoothness));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace Engine
