#include "engine/core/random.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005ull;
// The reference generator's default stream (sequence 54).
constexpr std::uint64_t Increment = (54u << 1) | 1u;

constexpr std::uint64_t Step(std::uint64_t state) { return state * Multiplier + Increment; }

// Seeding as the reference implementation does it, so its published outputs check ours.
constexpr std::uint64_t SeededState(std::uint32_t seed) { return Step(Step(0) + seed); }

constexpr std::uint32_t Output(std::uint64_t state) {
  auto mixed = static_cast<std::uint32_t>(((state >> 18u) ^ state) >> 27u);
  auto rotation = static_cast<std::uint32_t>(state >> 59u);
  return (mixed >> rotation) | (mixed << ((0u - rotation) & 31u));
}

// Constant-initialised, so code that runs during static initialisation already sees the default seed.
constinit std::atomic<std::uint64_t> CurrentState{SeededState(Random::DefaultSeed)};

// A float in [-1, 1], both ends included.
float SignedUnit() { return Random::Value() * 2.0f - 1.0f; }

// Draws for one vector are taken in component order; function arguments would leave it unspecified.
Vector3 InsideCube() {
  float x = SignedUnit();
  float y = SignedUnit();
  float z = SignedUnit();
  return {x, y, z};
}

// Directions come from points in the ball; points near the centre are skipped so that rounding
// cannot bend them.
constexpr float MinimumSquaredLength = 1e-4f;

}  // namespace

void Random::Seed(std::uint32_t seed) { CurrentState.store(SeededState(seed), std::memory_order_relaxed); }

Random::State Random::GetState() { return State{CurrentState.load(std::memory_order_relaxed)}; }

void Random::SetState(State state) { CurrentState.store(state.Value, std::memory_order_relaxed); }

std::uint32_t Random::NextUInt() {
  std::uint64_t old = CurrentState.load(std::memory_order_relaxed);
  while (!CurrentState.compare_exchange_weak(old, Step(old), std::memory_order_relaxed)) {
  }
  return Output(old);
}

float Random::Value() {
  constexpr std::uint32_t Top = (1u << 24) - 1;
  // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches both 0 and 1.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>(Top);
}

float Random::Range(float min, float max) {
  // Double arithmetic cannot overflow for any two floats; the clamp absorbs the final rounding.
  double t = Value();
  auto value = static_cast<float>(double(min) + (double(max) - double(min)) * t);
  float low = std::min(min, max);
  float high = std::max(min, max);
  return value < low ? low : (value > high ? high : value);
}

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  // Lemire's multiply-and-reject: unbiased for every span up to 2^32 - 1.
  auto span = static_cast<std::uint32_t>(std::int64_t{max} - std::int64_t{min});
  std::uint64_t product = std::uint64_t{NextUInt()} * span;
  if (static_cast<std::uint32_t>(product) < span) {
    std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = std::uint64_t{NextUInt()} * span;
    }
  }
  return static_cast<int>(std::int64_t{min} + static_cast<std::int64_t>(product >> 32));
}

Vector2 Random::InsideUnitCircle() {
  while (true) {
    float x = SignedUnit();
    float y = SignedUnit();
    if (x * x + y * y <= 1.0f) {
      return {x, y};
    }
  }
}

Vector3 Random::InsideUnitSphere() {
  while (true) {
    Vector3 p = InsideCube();
    if (glm::dot(p, p) <= 1.0f) {
      return p;
    }
  }
}

Vector3 Random::OnUnitSphere() {
  while (true) {
    Vector3 p = InsideCube();
    float squared = glm::dot(p, p);
    if (squared <= 1.0f && squared >= MinimumSquaredLength) {
      return p / std::sqrt(squared);
    }
  }
}

Quaternion Random::RotationUniform() {
  // Points uniform in the 4D ball, pushed to its surface, are uniform unit quaternions.
  while (true) {
    float w = SignedUnit();
    Vector3 v = InsideCube();
    float squared = w * w + glm::dot(v, v);
    if (squared <= 1.0f && squared >= MinimumSquaredLength) {
      float length = std::sqrt(squared);
      return Quaternion(w / length, v.x / length, v.y / length, v.z / length);
    }
  }
}

}  // namespace Engine
