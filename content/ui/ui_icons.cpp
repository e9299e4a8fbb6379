/*
 * Draws small white icons pixel by pixel from formulas that tell how deep a point lies inside a
 * shape. Each icon function passes a name and a shape to one shared drawing routine, which hands
 * back the stored texture when that name is already in the asset store and fills a new one
 * otherwise. Pixels are only white or grey, so an icon's colour comes from the tint given where it
 * is shown.
 */
#include "content/ui/ui_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/render/texture_2d.h"

namespace Content::UiIcons {
namespace {

constexpr int Size = 64;

/// How far inside a shape a point is, in icon units (the icon spans -1..1, y up): positive inside.
using Shape = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r) { return r - std::hypot(x - cx, y - cy); }
float Box(float x, float y, float cx, float cy, float hw, float hh) {
  return std::min(hw - std::abs(x - cx), hh - std::abs(y - cy));
}

/// Draws the shape once with a one-texel soft edge; `shade` may darken parts (0..1 brightness).
Engine::Texture2D& Draw(const std::string& name, const Shape& inside,
                        const std::function<float(float, float)>& shade = nullptr) {
  // The name is the key: a later call returns the first texture without running the shape, so two
  // icons must not share a name.
  if (auto* existing = Engine::AssetStore::Find<Engine::Texture2D>(name)) return *existing;
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(Size, Size);
  texture.SetName(name);
  const float texel = 2.0f / Size;
  for (int py = 0; py < Size; ++py) {
    for (int px = 0; px < Size; ++px) {
      // The half texel samples pixel centres: px 0 gives 0.5 * 0.03125 - 1 = -0.984 and px 63
      // gives 0.984, which keeps the picture symmetric.
      const float x = (static_cast<float>(px) + 0.5f) * texel - 1;
      const float y = (static_cast<float>(py) + 0.5f) * texel - 1;
      // On the outline the distance is 0 and alpha 0.5; half a texel inside it reaches 1, half a
      // texel outside 0.
      const float alpha = std::clamp(inside(x, y) / texel + 0.5f, 0.0f, 1.0f);
      const float light = shade ? shade(x, y) : 1.0f;
      texture.SetPixel(px, py, {light, light, light, alpha});
    }
  }
  texture.Apply();
  return texture;
}

}  // namespace

Engine::Texture2D& Coin() {
  return Draw(
      "Icon Coin", [](float x, float y) { return Circle(x, y, 0, 0, 0.9f); },
      [](float x, float y) {
        const float rim = std::abs(std::hypot(x, y) - 0.66f) < 0.08f ? 0.72f : 1.0f;
        const float mark = Box(x, y, 0, 0, 0.12f, 0.38f) > 0 ? 0.72f : 1.0f;
        return std::min(rim, mark);
      });
}

Engine::Texture2D& Flame() {
  return Draw(
      "Icon Flame",
      [](float x, float y) {
        // A drop pointing up: a round base with a tip narrowing to a point.
        const float base = Circle(x, y, 0, -0.35f, 0.55f);
        const float height = std::clamp((y + 0.35f) / 1.3f, 0.0f, 1.0f);
        // The half width shrinks with the square of the height: 0.57 at the bottom, 0.1575
        // halfway, 0.02 at the tip, while the middle drifts left to x = -0.12.
        const float tongue = (0.55f * (1 - height) * (1 - height) + 0.02f) - std::abs(x + 0.12f * height);
        return std::max(base, y > -0.35f && y < 0.95f ? tongue : -1.0f);
      },
      [](float x, float y) { return Circle(x, y, 0, -0.45f, 0.28f) > 0 ? 0.7f : 1.0f; });
}

Engine::Texture2D& Person() {
  return Draw("Icon Person", [](float x, float y) {
    const float head = Circle(x, y, 0, 0.52f, 0.3f);
    const float body = std::min(Circle(x, y, 0, -0.55f, 0.62f), y + 0.85f);
    return std::max(head, y < 0.12f ? body : -1.0f);
  });
}

Engine::Texture2D& Pause() {
  return Draw("Icon Pause", [](float x, float y) {
    return std::max(Box(x, y, -0.32f, 0, 0.17f, 0.7f), Box(x, y, 0.32f, 0, 0.17f, 0.7f));
  });
}

Engine::Texture2D& Star() {
  return Draw("Icon Star", [](float x, float y) {
    // Signed distance to a five-pointed star's outline: the nearest edge, negative outside.
    constexpr int Corners = 10;
    float vx[Corners];
    float vy[Corners];
    for (int i = 0; i < Corners; ++i) {
      // Corners lie 36 degrees apart, outer and inner in turn. Sine gives x, so the first one is
      // the top tip, at (0, 0.9) after the shift down.
      const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 5;
      const float radius = i % 2 == 0 ? 0.95f : 0.4f;
      vx[i] = radius * std::sin(angle);
      vy[i] = radius * std::cos(angle) - 0.05f;
    }
    float nearest = 10;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the edge that closes the outline is
    // tested too.
    for (int i = 0, j = Corners - 1; i < Corners; j = i++) {
      const float ex = vx[i] - vx[j], ey = vy[i] - vy[j];
      const float t = std::clamp(((x - vx[j]) * ex + (y - vy[j]) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      nearest = std::min(nearest, std::hypot(x - vx[j] - ex * t, y - vy[j] - ey * t));
      // Each edge crossed to the right of the point flips the answer, so an odd count means
      // inside. The first test fails for level edges, which keeps ey from being 0 in the division.
      if ((vy[i] > y) != (vy[j] > y) && x < vx[j] + (y - vy[j]) * ex / ey) inside = !inside;
    }
    return inside ? nearest : -nearest;
  });
}

Engine::Texture2D& Hand() {
  return Draw("Icon Hand", [](float x, float y) {
    // A pointing finger over a fist: what "drag to aim" looks like.
    const float finger = Box(x, y, -0.1f, 0.35f, 0.14f, 0.5f);
    const float fist = Box(x, y, 0.05f, -0.35f, 0.42f, 0.38f);
    // The finger reaches down to y = -0.15 and the fist up to 0.03, so they overlap and no gap
    // shows between them.
    return std::max(finger, fist);
  });
}

Engine::Texture2D& Disc() {
  return Draw("Icon Disc", [](float x, float y) { return Circle(x, y, 0, 0, 0.96f); });
}

}  // namespace Content::UiIcons
