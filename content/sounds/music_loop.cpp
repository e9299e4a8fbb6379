#include "content/sounds/music_loop.h"

#include "content/sounds/sound_shaping.h"

namespace Content::Sounds {
namespace {

constexpr double Beat = 60.0 / MusicBeatsPerMinute;

/// One bar's chord as MIDI notes: root (for the bass, two octaves down) and the triad.
struct Chord {
  int Root;
  int Triad[3];
};

constexpr Chord Progression[MusicBars] = {
    {48, {60, 64, 67}},  // C
    {45, {57, 60, 64}},  // Am
    {41, {57, 60, 65}},  // F
    {43, {55, 59, 62}},  // G
};

void AddBar(std::vector<float>& samples, const Chord& chord, double barStart, SynthRandom& random) {
  for (int half = 0; half < 2; ++half) {
    for (int note : chord.Triad) {
      AddTone(samples, barStart + half * 2 * Beat, 2 * Beat - 0.02, NoteFrequency(note), 0.18f, 0.03, 0.7, 0.15);
    }
  }
  for (int beat = 0; beat < 4; ++beat) {
    const float accent = beat % 2 == 0 ? 0.5f : 0.38f;
    AddTone(samples, barStart + beat * Beat, Beat - 0.02, NoteFrequency(chord.Root - 12), accent, 0.01, 0.25, 0.06);
  }
  for (int eighth = 0; eighth < 8; ++eighth) {
    // The arpeggio climbs the triad an octave up, with a little seeded variation in loudness.
    const int note = chord.Triad[eighth % 3] + 12;
    const float amplitude = 0.07f + 0.03f * random.Unit();
    AddTone(samples, barStart + eighth * Beat / 2, Beat / 2 - 0.01, NoteFrequency(note), amplitude, 0.005, 0.12, 0.04);
  }
}

}  // namespace

std::vector<float> MusicLoop(std::uint32_t seed) {
  SynthRandom random(seed);
  std::vector<float> samples(SamplesFor(MusicSeconds));
  for (int bar = 0; bar < MusicBars; ++bar) AddBar(samples, Progression[bar], bar * 4 * Beat, random);
  NormalizePeak(samples, 0.7f);
  return samples;
}

}  // namespace Content::Sounds
