#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// The immutable sample data of a clip. Shared with the audio thread, which may still be mixing it
/// after the clip object is gone.
struct AudioClipData {
  int Channels = 1;
  int SampleRate = 48000;
  /// Interleaved 32-bit float samples.
  std::vector<float> Samples;

  std::int64_t Frames() const { return static_cast<std::int64_t>(Samples.size()) / Channels; }
};

/// A sound: 32-bit float PCM with one or two channels at its own sample rate, made from code.
class AudioClip final : public Object {
 public:
  /// Takes interleaved samples. Throws ArgumentOutOfRangeError for a channel count other than 1 or
  /// 2, a sample rate below 1, or a sample count that is not a whole number of frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  /// A clip owned by the asset store for the rest of the run.
  static AudioClip& Create(std::string name, int channels, int sampleRate, std::vector<float> samples);

  int Channels() const { return _data->Channels; }
  int SampleRate() const { return _data->SampleRate; }
  std::int64_t Frames() const { return _data->Frames(); }
  /// Seconds at pitch 1.
  float Length() const;
  std::span<const float> Samples() const { return _data->Samples; }
  const std::shared_ptr<const AudioClipData>& Data() const { return _data; }

 private:
  std::shared_ptr<const AudioClipData> _data;
};

}  // namespace Engine
