#include "content/sounds/note_envelope.h"

#include <algorithm>

#include "content/sounds/sound_shaping.h"

namespace Content::Sounds {

NoteEnvelope::NoteEnvelope(double length, double attack, double decay, double release)
    : _length(length), _attack(attack), _decay(decay), _release(release) {}

float NoteEnvelope::Next() {
  const double t = static_cast<double>(_index++) / SampleRate;
  if (t >= _length) return 0.0f;
  const double rise = _attack > 0.0 ? std::min(t / _attack, 1.0) : 1.0;
  double fall = 1.0;
  if (t > _attack) {
    // The fall starts from where the rise ends, so its first value is the only `exp` it needs.
    if (!_fall) _fall.emplace(_decay, t - _attack);
    fall = _fall->Value();
    _fall->Advance();
  }
  const double fade = _release > 0.0 ? std::min((_length - t) / _release, 1.0) : 1.0;
  return static_cast<float>(rise * fall * fade);
}

}  // namespace Content::Sounds
