// The particles' sizes and colours are worked out when they are read, not at every step: these
// tests hold the values read to those of a system that works them out after every step.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "particle_fixture.h"

using namespace Engine;

namespace {

class ParticleLifetimeValuesTest : public TestSupport::ParticleFixture {
 public:
  /// A flame-like system: random lifetimes, sizes and colours, a curve and a gradient over life.
  ParticleSystem& FlameSystem() {
    ParticleSystem& system = QuietSystem();
    system.Main().StartLifetime = MinMaxFloat::Between(0.2f, 0.6f);
    system.Main().StartSize = MinMaxFloat::Between(0.3f, 0.9f);
    system.Main().StartColor = MinMaxColor::Between({1, 0.9f, 0.6f, 0.7f}, {1, 0.7f, 0.3f, 0.5f});
    system.Main().StartSpeed = MinMaxFloat::Between(1, 2);
    system.Shape().Enabled = true;
    system.Emission().RateOverTime = 45;
    system.SizeOverLifetime().Enabled = true;
    system.SizeOverLifetime().Size = AnimationCurve({{0, 1}, {0.3f, 1.4f}, {1, 0.2f}});
    system.ColorOverLifetime().Enabled = true;
    system.ColorOverLifetime().Color = Gradient();
    system.Play();
    return system;
  }

  static ColorGradient Gradient() {
    return ColorGradient{{0, {1, 0.9f, 0.6f, 0.8f}}, {0.4f, {1, 0.5f, 0.1f, 0.5f}}, {1, {0.3f, 0.05f, 0, 0}}};
  }

  /// The particles after `steps` steps, read after every step (`readEveryStep`) or only at the end.
  std::vector<Particle> RunFromSeed(int steps, bool readEveryStep) {
    Random::Seed(11);
    ParticleSystem& system = FlameSystem();
    for (int step = 0; step < steps; ++step) {
      Steps(1);
      if (readEveryStep) static_cast<void>(system.Particles());
    }
    std::vector<Particle> particles(system.Particles().begin(), system.Particles().end());
    system.GetSceneObject().SetActive(false);
    return particles;
  }
};

void ExpectSameBits(const std::vector<Particle>& actual, const std::vector<Particle>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].Age, expected[i].Age) << "particle " << i;
    EXPECT_EQ(actual[i].Size, expected[i].Size) << "particle " << i;
    EXPECT_EQ(actual[i].Color, expected[i].Color) << "particle " << i;
    EXPECT_EQ(actual[i].Position, expected[i].Position) << "particle " << i;
  }
}

TEST_F(ParticleLifetimeValuesTest, ReadingOnlyAtTheEndGivesTheValuesOfReadingEveryStep) {
  for (int steps : {3, 7, 40}) {
    SCOPED_TRACE(steps);
    const std::vector<Particle> everyStep = RunFromSeed(steps, true);
    const std::vector<Particle> atTheEnd = RunFromSeed(steps, false);
    ASSERT_FALSE(everyStep.empty());
    ExpectSameBits(atTheEnd, everyStep);
  }
}

TEST_F(ParticleLifetimeValuesTest, ValuesReadFollowTheLatestAges) {
  Random::Seed(3);
  ParticleSystem& system = FlameSystem();
  Steps(30);
  ASSERT_GT(system.ParticleCount(), 3);
  for (const Particle& particle : system.Particles()) {
    const float age = particle.NormalizedAge();
    EXPECT_EQ(particle.Size, particle.StartSize * system.SizeOverLifetime().Size.Evaluate(age));
    EXPECT_EQ(particle.Color, particle.StartColor * system.ColorOverLifetime().Color.Evaluate(age));
  }
}

TEST_F(ParticleLifetimeValuesTest, EmittedParticlesReadTheirValuesAtOnce) {
  ParticleSystem& system = FlameSystem();
  system.Stop();
  system.Emit(4);
  ASSERT_EQ(system.ParticleCount(), 4);
  for (const Particle& particle : system.Particles()) {
    EXPECT_EQ(particle.Size, particle.StartSize * system.SizeOverLifetime().Size.Evaluate(0));
    EXPECT_EQ(particle.Color, particle.StartColor * Gradient().Evaluate(0));
  }
}

TEST_F(ParticleLifetimeValuesTest, SettingsChangedAfterAStepApplyFromTheNextStep) {
  Random::Seed(5);
  ParticleSystem& stepped = FlameSystem();
  Steps(12);
  const std::vector<Particle> before(stepped.Particles().begin(), stepped.Particles().end());
  stepped.GetSceneObject().SetActive(false);

  Random::Seed(5);
  ParticleSystem& changed = FlameSystem();
  Steps(12);
  // Changed before anything read the values: the particles keep those of the settings they were
  // stepped with, as if worked out in the step.
  changed.SizeOverLifetime().Size = AnimationCurve::Line(0, 3, 1, 3);
  changed.ColorOverLifetime().Color = ColorGradient{{0, Color::Black()}};
  ExpectSameBits({changed.Particles().begin(), changed.Particles().end()}, before);

  Steps(1);
  ASSERT_GT(changed.ParticleCount(), 0);
  for (const Particle& particle : changed.Particles()) {
    EXPECT_EQ(particle.Size, particle.StartSize * 3);
    EXPECT_EQ(particle.Color, particle.StartColor * Color::Black());
  }
}

}  // namespace
