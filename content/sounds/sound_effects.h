#pragma once

// The game's sound effects, synthesized: mono samples at Sounds::SampleRate, each a pure function
// of its seed, peaking below full scale.

#include <cstdint>
#include <vector>

namespace Content::Sounds {

inline constexpr double JetSeconds = 2.0;
inline constexpr double CrackleSeconds = 3.0;
inline constexpr double SplashSeconds = 0.8;
inline constexpr double ClickSeconds = 0.04;
inline constexpr double VictorySeconds = 1.5;
inline constexpr double DefeatSeconds = 2.2;

/// The hiss of the water jet: band-limited noise with a slow turbulent swell; loops seamlessly.
std::vector<float> Jet(std::uint32_t seed);
/// A fire: brown-noise rumble with random pops; loops seamlessly.
std::vector<float> Crackle(std::uint32_t seed);
/// Water hitting something: a noise burst whose filter closes as it fades.
std::vector<float> Splash(std::uint32_t seed);
/// A button tick: a short, quickly fading sine.
std::vector<float> Click(std::uint32_t seed);
/// A short rising major arpeggio.
std::vector<float> Victory(std::uint32_t seed);
/// A falling minor phrase.
std::vector<float> Defeat(std::uint32_t seed);

}  // namespace Content::Sounds
