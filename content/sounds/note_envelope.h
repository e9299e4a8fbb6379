#pragma once

#include <cstddef>
#include <optional>

#include "content/sounds/exponential_decay.h"

namespace Content::Sounds {

/// A note's loudness, sample by sample from its start: a linear rise over `attack` seconds, an
/// exponential fall with time constant `decay`, and a linear fade to exactly 0 over the last
/// `release` seconds of `length`; 0 from `length` on.
class NoteEnvelope {
 public:
  NoteEnvelope(double length, double attack, double decay, double release);

  /// The loudness at the current sample; then moves on by one.
  float Next();

 private:
  double _length;
  double _attack;
  double _decay;
  double _release;
  /// The sample the next call is for.
  std::size_t _index = 0;
  /// The fall, running once the rise is over.
  std::optional<ExponentialDecay> _fall;
};

}  // namespace Content::Sounds
