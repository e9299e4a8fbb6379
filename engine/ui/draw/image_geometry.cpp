/*
 * Builds the triangles an image covers, in the element's own space. Build first shrinks the
 * rectangle if the aspect is to be kept, then picks a full quad, a bar or a pie slice. All three
 * take their texture coordinates from At, measured against the whole rectangle, so a partial fill
 * uncovers the picture instead of squeezing it.
 */
#include "engine/ui/draw/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

// Divides by the rectangle's size, so both sides must be non-zero; Build checks this before any
// shape is made.
LocalVertex At(Rect rect, Rect uv, Vector2 point) {
  const Vector2 fraction = (point - rect.Min()) / rect.Size();
  return {point, uv.Min() + fraction * uv.Size()};
}

LocalMesh Quad(Rect shown, Rect rect, Rect uv) {
  LocalMesh mesh;
  for (Vector2 corner :
       {shown.Min(), Vector2{shown.XMin(), shown.YMax()}, shown.Max(), Vector2{shown.XMax(), shown.YMin()}})
    mesh.Vertices.push_back(At(rect, uv, corner));
  mesh.Triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

LocalMesh Bar(const Image& image, Rect rect, Rect uv) {
  Rect shown = rect;
  const float amount = image.FillAmount();
  const bool fromEnd = image.FillOrigin() == 1;
  if (image.FillMethod() == FillMethod::Horizontal) {
    shown.width = rect.width * amount;
    // Keeps the far edge in place: a width of 100 at 0.25 shows x from 75 to 100.
    if (fromEnd) shown.x = rect.XMax() - shown.width;
  } else {
    shown.height = rect.height * amount;
    if (fromEnd) shown.y = rect.YMax() - shown.height;
  }
  return Quad(shown, rect, uv);
}

/// Where the ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rectangle.
Vector2 OnBoundary(Rect rect, float angle) {
  const Vector2 direction{std::cos(angle), std::sin(angle)};
  const Vector2 half = rect.Size() / 2.0f;
  float reach = std::numeric_limits<float>::max();
  // The nearer of the two edges ends the ray. A direction almost parallel to an edge skips it,
  // which avoids dividing by nearly zero.
  if (std::abs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(direction.x));
  if (std::abs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(direction.y));
  return rect.Center() + direction * reach;
}

LocalMesh Pie(const Image& image, Rect rect, Rect uv) {
  // Indexed by the fill origin: bottom is -90 degrees, right 0, top 90, left 180.
  static constexpr std::array<float, 4> OriginAngles{-FullTurn / 4, 0, FullTurn / 4, FullTurn / 2};
  const float start = OriginAngles[static_cast<std::size_t>(std::clamp(image.FillOrigin(), 0, 3))];
  const float turn = image.FillClockwise() ? -1.0f : 1.0f;
  const float sweep = image.FillAmount() * FullTurn;
  // The outline runs from the start ray through every corner inside the sweep to the end ray.
  std::vector<float> steps{0};
  const Vector2 half = rect.Size() / 2.0f;
  for (Vector2 corner :
       {Vector2{half.x, half.y}, Vector2{-half.x, half.y}, Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}}) {
    // Angle from the start ray to the corner, in the direction of the fill. fmod keeps the sign of
    // its input, so two turns are added to make it positive. In a square filled clockwise from the
    // bottom, the upper-left corner at 135 degrees gives -225 + 720 = 495, which wraps to 135.
    const float step = std::fmod((std::atan2(corner.y, corner.x) - start) * turn + 2 * FullTurn, FullTurn);
    if (step > 0 && step < sweep) steps.push_back(step);
  }
  // The corners were visited in a fixed order, but the fan below needs them in sweep order.
  std::sort(steps.begin(), steps.end());
  steps.push_back(sweep);
  LocalMesh mesh;
  mesh.Vertices.push_back(At(rect, uv, rect.Center()));
  for (float step : steps) mesh.Vertices.push_back(At(rect, uv, OnBoundary(rect, start + turn * step)));
  // A fan around the centre, vertex 0. Half a square from the bottom has steps 0, 45, 135 and 180
  // degrees, so three triangles.
  for (std::uint32_t i = 1; i + 1 < mesh.Vertices.size(); ++i)
    mesh.Triangles.insert(mesh.Triangles.end(), {0, i, i + 1});
  return mesh;
}

}  // namespace

LocalMesh ImageGeometry::Build(const Image& image, Rect rect, Rect uv, std::optional<Vector2> spriteSize) {
  if (image.PreserveAspect() && spriteSize) rect = FitKeepingAspect(rect, *spriteSize);
  // Written as a negation so that NaN sizes give an empty mesh too.
  if (!(rect.width > 0) || !(rect.height > 0)) return {};
  if (image.Type() != ImageType::Filled) return Quad(rect, rect, uv);
  if (image.FillAmount() <= 0) return {};
  if (image.FillMethod() == FillMethod::Radial360) return Pie(image, rect, uv);
  return Bar(image, rect, uv);
}

Rect ImageGeometry::FitKeepingAspect(Rect rect, Vector2 size) {
  if (!(size.x > 0) || !(size.y > 0) || !(rect.width > 0) || !(rect.height > 0)) return rect;
  // The tighter side decides: a 50x50 picture in 200x100 gets min(4, 2) = 2 and becomes 100x100,
  // centred.
  const float scale = std::min(rect.width / size.x, rect.height / size.y);
  const Vector2 fitted = size * scale;
  return {rect.Center().x - fitted.x / 2, rect.Center().y - fitted.y / 2, fitted.x, fitted.y};
}

}  // namespace Engine
