#pragma once

namespace Content::Sounds {

/// The sine and cosine of an angle that grows by the same step every sample, kept by turning a unit
/// vector instead of calling `sin` and `cos` each sample (the error stays far below a 16-bit step
/// over any sound the game makes).
class Phasor {
 public:
  Phasor(double startRadians, double stepRadians);
  /// A phasor turning `hertz` times a second at Sounds::SampleRate.
  static Phasor AtFrequency(double hertz, double startRadians = 0.0);

  double Sin() const { return _sin; }
  double Cos() const { return _cos; }
  /// Moves on by one step.
  void Advance() {
    const double sin = _sin * _stepCos + _cos * _stepSin;
    _cos = _cos * _stepCos - _sin * _stepSin;
    _sin = sin;
  }

 private:
  double _sin;
  double _cos;
  double _stepSin;
  double _stepCos;
};

}  // namespace Content::Sounds
