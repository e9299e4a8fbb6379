/*
 * Turns lines, particles and textured rectangles into indexed triangles in world space. Each
 * public method works out corner positions, texture coordinates and colours, then hands them to
 * AddQuad, which appends them to the shared vertex and index lists. Calls therefore accumulate,
 * and one object can hold several shapes.
 */
#include "engine/render/gl/gl_strip_geometry.h"

#include <array>

#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

std::vector<Vector3> WorldPoints(const LineRenderer& line) {
  std::vector<Vector3> points(line.Positions().begin(), line.Positions().end());
  if (!line.UseWorldSpace()) {
    for (Vector3& point : points) point = line.GetTransform().TransformPoint(point);
  }
  return points;
}

/// A unit vector across the line at a point, in the plane facing the eye; zero when the line
/// runs straight at the eye there.
Vector3 Across(Vector3 along, Vector3 point, Vector3 eye) {
  // The cross product is perpendicular to both the line and the view ray. Its length nears zero
  // when they are parallel or when `along` is zero; the check keeps that from becoming a division
  // by zero.
  const Vector3 side = glm::cross(along, eye - point);
  const float length = glm::length(side);
  return length > 1e-6f ? side / length : Vector3(0);
}

}  // namespace

// Corners go around the outline, since both triangles share the diagonal from corner 0 to corner
// 2. With 4 vertices already present the indices are 4, 5, 6 and 4, 6, 7, so `first` must be taken
// before the insert.
void GlStripGeometry::AddQuad(const std::array<GlVertex, 4>& corners) {
  const auto first = static_cast<std::uint32_t>(Vertices.size());
  Vertices.insert(Vertices.end(), corners.begin(), corners.end());
  Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GlStripGeometry::AddLine(const LineRenderer& line, Vector3 eye) {
  const std::vector<Vector3> points = WorldPoints(line);
  if (points.size() < 2) return;
  std::vector<float> distance(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i)
    distance[i] = distance[i - 1] + glm::length(points[i] - points[i - 1]);
  const float total = distance.back();

  std::vector<GlVertex> left, right;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The direction spans both neighbours, which smooths the bends; an end point stands in for its
    // own missing neighbour.
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    // Points at 0, 1 and 3 get t of 0, 1/3 and 1. When they all coincide the total is 0 and the
    // index sets t instead.
    const float t = total > 0 ? distance[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
    const float halfWidth = 0.5f * (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t);
    const Vector3 offset = Across(along, points[i], eye) * halfWidth;
    const Color color = Lerp(line.StartColor(), line.EndColor(), t);
    left.push_back({.Position = points[i] + offset, .Uv = {t, 0}, .Tint = color});
    right.push_back({.Position = points[i] - offset, .Uv = {t, 1}, .Tint = color});
  }
  // Adjoining quads repeat the same edge positions, so the strip has no gaps at its points.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) AddQuad({left[i], left[i + 1], right[i + 1], right[i]});
}

void GlStripGeometry::AddBillboards(std::span<const Particle> particles, Vector3 right, Vector3 up, Color tint) {
  // For right +x and up +y this is -z, the normal AddTexturedQuad uses.
  const Vector3 normal = glm::cross(up, right);
  for (const Particle& particle : particles) {
    const Vector3 x = right * (particle.Size * 0.5f), y = up * (particle.Size * 0.5f);
    const Color color = particle.Color * tint;
    const Vector3 p = particle.Position;
    AddQuad({GlVertex{p - x - y, normal, {0, 0}, color}, GlVertex{p - x + y, normal, {0, 1}, color},
             GlVertex{p + x + y, normal, {1, 1}, color}, GlVertex{p + x - y, normal, {1, 0}, color}});
  }
}

void GlStripGeometry::AddTexturedQuad(const Matrix4& model, Rect local, Rect uv, Color tint) {
  const auto corner = [&](float x, float y, float u, float v) {
    return GlVertex{Vector3(model * Vector4(x, y, 0, 1)), Vector3(0, 0, -1), {u, v}, tint};
  };
  AddQuad({corner(local.XMin(), local.YMin(), uv.XMin(), uv.YMin()),
           corner(local.XMin(), local.YMax(), uv.XMin(), uv.YMax()),
           corner(local.XMax(), local.YMax(), uv.XMax(), uv.YMax()),
           corner(local.XMax(), local.YMin(), uv.XMax(), uv.YMin())});
}

}  // namespace Engine
