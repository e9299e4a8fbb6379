/*
 * Draws directions and positions from ParticleShapeModule::Sample by itself, with no scene or
 * running system, and checks the geometry each shape promises. Positions are measured from the
 * shape's own origin and directions against +z as forward. Each test sets up a module, samples it
 * and holds the results to the shape's bounds. The draws come from the shared Random state, which
 * is seeded before each test.
 */
#include "engine/particles/particle_shape_module.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/vector_math.h"

using namespace Engine;

namespace {

constexpr float Tolerance = 1e-4f;
constexpr int Samples = 500;

class ParticleShapeModuleTest : public ::testing::Test {
 protected:
  // The fixed seed gives each test the same draws on every run, so a failure can be repeated.
  void SetUp() override { Random::Seed(99); }
};

TEST_F(ParticleShapeModuleTest, ConeStartsOnItsDiscAndSpreadsNoWiderThanItsAngle) {
  const ParticleShapeModule cone{.Type = ParticleShapeType::Cone, .Angle = 30, .Radius = 2};
  float widest = 0;
  for (int i = 0; i < Samples; ++i) {
    const ParticleShapeModule::Emission emission = cone.Sample();
    EXPECT_FLOAT_EQ(emission.Position.z, 0);
    EXPECT_LE(Magnitude(emission.Position), 2 + Tolerance);
    EXPECT_NEAR(Magnitude(emission.Direction), 1, Tolerance);
    const float angle = Angle(emission.Direction, Vector3(0, 0, 1));
    EXPECT_LE(angle, 30 + 0.01f);
    widest = std::max(widest, angle);
    // Spreading outwards: the sideways part of the direction points away from the centre.
    EXPECT_GE(Dot(Vector2(emission.Direction), Vector2(emission.Position)), -Tolerance);
  }
  // The upper bound alone would also pass if every direction were straight ahead; this makes sure
  // the cone is really filled.
  EXPECT_GT(widest, 25);
}

TEST_F(ParticleShapeModuleTest, ZeroAngleConeShootsStraightAlongForward) {
  const ParticleShapeModule cone{.Type = ParticleShapeType::Cone, .Angle = 0, .Radius = 1};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(cone.Sample().Direction, Vector3(0, 0, 1));
}

TEST_F(ParticleShapeModuleTest, SphereStartsInsideItsBallGoingStraightOut) {
  const ParticleShapeModule sphere{.Type = ParticleShapeType::Sphere, .Radius = 3};
  for (int i = 0; i < Samples; ++i) {
    const ParticleShapeModule::Emission emission = sphere.Sample();
    EXPECT_LE(Magnitude(emission.Position), 3 + Tolerance);
    EXPECT_NEAR(Magnitude(emission.Direction), 1, Tolerance);
    EXPECT_LT(Angle(emission.Direction, emission.Position), 0.1f);
  }
}

TEST_F(ParticleShapeModuleTest, BoxStartsInsideItsBoxGoingForward) {
  // BoxSize holds full edge lengths centred on the origin, so 2, 4, 6 allows offsets up to 1, 2,
  // 3.
  const ParticleShapeModule box{.Type = ParticleShapeType::Box, .BoxSize = {2, 4, 6}};
  for (int i = 0; i < Samples; ++i) {
    const ParticleShapeModule::Emission emission = box.Sample();
    EXPECT_LE(std::abs(emission.Position.x), 1);
    EXPECT_LE(std::abs(emission.Position.y), 2);
    EXPECT_LE(std::abs(emission.Position.z), 3);
    EXPECT_EQ(emission.Direction, Vector3(0, 0, 1));
  }
}

TEST_F(ParticleShapeModuleTest, DisabledShapeStartsAtTheOriginAlongForwardAndDrawsNothing) {
  const ParticleShapeModule off{.Enabled = false, .Type = ParticleShapeType::Sphere};
  // An unchanged state proves that a disabled shape leaves later random draws where they were.
  const Random::State before = Random::GetState();
  const ParticleShapeModule::Emission emission = off.Sample();
  EXPECT_EQ(emission.Position, Vector3(0, 0, 0));
  EXPECT_EQ(emission.Direction, Vector3(0, 0, 1));
  EXPECT_EQ(Random::GetState(), before);
}

}  // namespace
