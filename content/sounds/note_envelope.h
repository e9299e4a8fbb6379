#pragma once

#include <algorithm>
#include <cstddef>

#include "content/sounds/exponential_decay.h"

namespace Content::Sounds {

/// A note's loudness, sample by sample from its start: a linear rise over `attack` seconds, an
/// exponential fall with time constant `decay`, and a linear fade to exactly 0 over the last
/// `release` seconds of `length`; 0 from `length` on.
class NoteEnvelope {
 public:
  NoteEnvelope(double length, double attack, double decay, double release);

  /// The loudness at the current sample; then moves on by one.
  float Next() {
    const double t = static_cast<double>(_index++) * _secondsPerSample;
    if (t >= _length) return 0.0f;
    const double rise = _attack > 0.0 ? std::min(t * _perAttackSecond, 1.0) : 1.0;
    double fall = 1.0;
    if (t > _attack) {
      fall = _fall.Value();
      _fall.Advance();
    }
    const double fade = _release > 0.0 ? std::min((_length - t) * _perReleaseSecond, 1.0) : 1.0;
    return static_cast<float>(rise * fall * fade);
  }

 private:
  double _secondsPerSample;
  double _length;
  double _attack;
  double _release;
  double _perAttackSecond;
  double _perReleaseSecond;
  /// The sample the next call is for.
  std::size_t _index = 0;
  /// The fall from the first sample after the rise on.
  ExponentialDecay _fall;
};

}  // namespace Content::Sounds
