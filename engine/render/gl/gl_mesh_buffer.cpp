/*
 * Owns one vertex array with its vertex and index buffers and draws from it, whole or as instanced
 * ranges. The default constructor fixes the attribute layout once; Upload then replaces only the
 * buffer contents, and the draw methods need nothing but the vertex array bound. The index count
 * stored by Upload is what Draw uses, so a buffer without an upload draws nothing. Upload and the
 * draw methods leave vertex array 0 bound, so later buffer binds cannot alter this mesh.
 */
#include "engine/render/gl/gl_mesh_buffer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/builtin_meshes.h"
#include "engine/render/gl/gl_draw_calls.h"
#include "engine/render/gl/gl_instance_buffer.h"

namespace Engine {
namespace {

void SetAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                        reinterpret_cast<const void*>(offset));  // NOLINT: GL takes buffer offsets as pointers
}

}  // namespace

GlMeshBuffer::GlMeshBuffer() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // The vertex array records this binding, so it must be made while the array is bound. The
  // GL_ARRAY_BUFFER binding is not recorded itself; each SetAttribute call captures it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  SetAttribute(0, 3, offsetof(GlVertex, Position));
  SetAttribute(1, 3, offsetof(GlVertex, Normal));
  SetAttribute(2, 2, offsetof(GlVertex, Uv));
  SetAttribute(3, 4, offsetof(GlVertex, Tint));
  glBindVertexArray(0);
}

// Normals and Uvs are indexed by position number, so both need at least as many entries as
// Positions. Tint keeps its white default.
GlMeshBuffer::GlMeshBuffer(const MeshData& mesh) : GlMeshBuffer() {
  std::vector<GlVertex> vertices(mesh.Positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {.Position = mesh.Positions[i], .Normal = mesh.Normals[i], .Uv = mesh.Uvs[i]};
  }
  Upload(vertices, mesh.Indices);
}

GlMeshBuffer::~GlMeshBuffer() {
  // Names of a context that is gone may belong to other objects in a new one, so they are deleted
  // only while the stamp is live.
  if (!_stamp.IsLive()) return;
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void GlMeshBuffer::Upload(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices) {
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  // Goes to _indexBuffer without a bind of its own, because binding the vertex array brought that
  // binding back.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
  glBindVertexArray(0);
  _indexCount = static_cast<int>(indices.size());
}

void GlMeshBuffer::Draw() const {
  if (_indexCount == 0) return;
  glBindVertexArray(_vertexArray);
  GlDrawCalls::Elements(0, _indexCount);
  glBindVertexArray(0);
}

void GlMeshBuffer::DrawInstanced(std::size_t firstIndex, int indexCount, const GlInstanceBuffer& instances,
                                 std::size_t firstInstance, int instanceCount) const {
  if (indexCount == 0 || instanceCount == 0) return;
  glBindVertexArray(_vertexArray);
  instances.Attach(firstInstance);
  GlDrawCalls::ElementsInstanced(firstIndex, indexCount, instanceCount);
  glBindVertexArray(0);
}

}  // namespace Engine
