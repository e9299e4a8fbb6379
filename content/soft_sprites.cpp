#include "content/soft_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/render/texture_2d.h"

namespace Content::SoftSprites {
namespace {

/// Makes (once) a square white texture whose alpha is `alpha(u, v)`, u and v in 0..1 across it.
Engine::Texture2D& AlphaMask(const std::string& name, int side, const std::function<float(float, float)>& alpha) {
  if (auto* existing = Engine::AssetStore::Find<Engine::Texture2D>(name)) return *existing;
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(side, side);
  texture.SetName(name);
  const float last = static_cast<float>(side - 1);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float value = alpha(static_cast<float>(x) / last, static_cast<float>(y) / last);
      texture.SetPixel(x, y, {1, 1, 1, std::clamp(value, 0.0f, 1.0f)});
    }
  }
  texture.Apply();
  return texture;
}

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

Engine::Texture2D& RoundSpot() {
  return AlphaMask("Soft Round Spot", 32, [](float u, float v) {
    const float distance = std::hypot(u - 0.5f, v - 0.5f) * 2;
    return std::pow(std::clamp(1.0f - distance, 0.0f, 1.0f), 1.5f);
  });
}

Engine::Texture2D& FlameTongue() {
  return AlphaMask("Flame Tongue", 32, [](float u, float v) {
    // Half-width shrinks from the round base (v ~ 0.3) to a point at the top.
    const float halfWidth = v < 0.3f ? 0.42f * std::sqrt(std::max(0.0f, 1.0f - std::pow((0.3f - v) / 0.3f, 2.0f)))
                                     : 0.42f * std::pow(1.0f - (v - 0.3f) / 0.7f, 0.8f);
    if (halfWidth <= 0) return 0.0f;
    const float across = std::abs(u - 0.5f) / halfWidth;
    return Smooth((1.0f - across) * 2.5f) * Smooth((1.0f - v) * 4.0f);
  });
}

Engine::Texture2D& SmokePlume() {
  return AlphaMask("Smoke Plume", 64, [](float u, float v) {
    const float halfWidth = 0.12f + 0.36f * std::sqrt(v);
    // A few slow bulges along the column, so its edge billows instead of running straight.
    const float billow = 0.06f * std::sin(v * 17.0f) + 0.04f * std::sin(v * 31.0f + 1.3f);
    const float across = std::abs(u - 0.5f + billow * v) / halfWidth;
    const float body = Smooth((1.0f - across) * 1.6f);
    const float ends = Smooth(v * 6.0f) * Smooth((1.0f - v) * 2.5f);
    return body * ends * (0.9f - 0.3f * v);
  });
}

}  // namespace Content::SoftSprites
