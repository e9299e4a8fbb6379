#pragma once

namespace Content::Sounds {

/// exp(−t / timeConstant) at successive samples from t = 0, kept as a running product instead of
/// calling `exp` each sample.
class ExponentialDecay {
 public:
  explicit ExponentialDecay(double timeConstantSeconds, double startSeconds = 0.0);

  double Value() const { return _value; }
  /// Moves on by one sample.
  void Advance() { _value *= _factor; }

 private:
  double _value;
  double _factor;
};

}  // namespace Content::Sounds
