#pragma once

#include <cstdint>
#include <vector>

namespace Content::Sounds {

inline constexpr double MusicBeatsPerMinute = 96.0;
inline constexpr int MusicBars = 4;
/// Four bars of four beats.
inline constexpr double MusicSeconds = MusicBars * 4 * 60.0 / MusicBeatsPerMinute;

/// The game's music: C – Am – F – G, a chord on beats one and three, a bass note on every beat and
/// a quiet eighth-note arpeggio, mono at Sounds::SampleRate. Every note fades out before the next
/// one of its part and before the loop's end, so the end runs on into the start without a click.
std::vector<float> MusicLoop(std::uint32_t seed);

}  // namespace Content::Sounds
