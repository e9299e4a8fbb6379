#pragma once

#include <cstdint>
#include <future>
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
  /// A clip whose `frames` frames of samples are still being made (on a worker, so that start-up
  /// need not wait): its shape and length are known at once, and the first call that needs the
  /// samples waits for them. Throws ArgumentOutOfRangeError for a bad shape at once, and from that
  /// first call when the samples that came are not `frames` whole frames.
  AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames,
            std::future<std::vector<float>> samples);

  /// A clip owned by the asset store for the rest of the run.
  static AudioClip& Create(std::string name, int channels, int sampleRate, std::vector<float> samples);
  /// A clip made later, as above, owned by the asset store for the rest of the run.
  static AudioClip& Create(std::string name, int channels, int sampleRate, std::int64_t frames,
                           std::future<std::vector<float>> samples);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  std::int64_t Frames() const { return _frames; }
  /// Seconds at pitch 1.
  float Length() const;
  /// The samples, waiting for them if they are still being made (main thread only).
  std::span<const float> Samples() const { return Data()->Samples; }
  /// The sample data, waiting for it if it is still being made (main thread only).
  const std::shared_ptr<const AudioClipData>& Data() const;

 private:
  int _channels;
  int _sampleRate;
  std::int64_t _frames;
  /// The samples still being made; taken into `_data` when first needed.
  mutable std::future<std::vector<float>> _pending;
  mutable std::shared_ptr<const AudioClipData> _data;
};

}  // namespace Engine
