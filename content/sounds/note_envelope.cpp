/*
 * Prepares the per-sample constants of a note envelope, so that stepping through it takes no
 * division.
 */
#include "content/sounds/note_envelope.h"

#include "content/sounds/sound_shaping.h"

namespace Content::Sounds {
namespace {

/// The time of the first sample past `attack`, as NoteEnvelope::Next counts time.
double FirstFallingSeconds(double attack, double secondsPerSample) {
  // The clamp keeps the cast from a negative value; with an attack of 0 the loop then moves on to
  // sample 1.
  auto index = static_cast<std::size_t>(std::max(attack, 0.0) / secondsPerSample);
  while (static_cast<double>(index) * secondsPerSample <= attack) ++index;
  return static_cast<double>(index) * secondsPerSample;
}

}  // namespace

// `_secondsPerSample` is declared before `_fall`, whose initializer reads it.
NoteEnvelope::NoteEnvelope(double length, double attack, double decay, double release)
    : _secondsPerSample(1.0 / SampleRate),
      _length(length),
      _attack(attack),
      _release(release),
      _perAttackSecond(1.0 / attack),
      _perReleaseSecond(1.0 / release),
      _fall(decay, FirstFallingSeconds(attack, _secondsPerSample) - attack) {}

}  // namespace Content::Sounds
