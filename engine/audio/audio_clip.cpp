/*
 * Builds clips either from samples at hand or from a future that delivers them later. Both ways
 * end in the same validation and an immutable shared block; a deferred clip reaches it on the
 * first call to Data, which blocks until the future is ready and keeps the result. Shape and
 * length come from plain fields, so asking for them never waits.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"

namespace Engine {
namespace {

void CheckShape(const std::string& name, int channels, int sampleRate) {
  if (channels != 1 && channels != 2)
    throw ArgumentOutOfRangeError("AudioClip '" + name + "': channels must be 1 or 2, not " + std::to_string(channels));
  if (sampleRate < 1)
    throw ArgumentOutOfRangeError("AudioClip '" + name + "': sample rate must be positive, not " +
                                  std::to_string(sampleRate));
}

std::shared_ptr<const AudioClipData> CheckedData(const std::string& name, int channels, int sampleRate,
                                                 std::vector<float> samples) {
  CheckShape(name, channels, sampleRate);
  // Runs after the shape check, which rules out a zero divisor. Five samples in two channels leave
  // a remainder of 1 and throw.
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    throw ArgumentOutOfRangeError("AudioClip '" + name + "': " + std::to_string(samples.size()) +
                                  " samples are not whole frames of " + std::to_string(channels) + " channels");
  return std::make_shared<const AudioClipData>(AudioClipData{channels, sampleRate, std::move(samples)});
}

}  // namespace

// The base gets a copy of the name because CheckedData still needs it for its messages.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : Object(name), _data(CheckedData(name, channels, sampleRate, std::move(samples))) {
  // Set in the body because these fields are declared before `_data` and would be initialized
  // ahead of it.
  _channels = _data->Channels;
  _sampleRate = _data->SampleRate;
  _frames = _data->Frames();
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames,
                     std::future<std::vector<float>> samples)
    : Object(name), _channels(channels), _sampleRate(sampleRate), _frames(frames), _pending(std::move(samples)) {
  CheckShape(Name(), channels, sampleRate);
  if (frames < 0) throw ArgumentOutOfRangeError("AudioClip '" + Name() + "': frames must not be negative");
}

AudioClip& AudioClip::Create(std::string name, int channels, int sampleRate, std::vector<float> samples) {
  return AssetStore::Create<AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

AudioClip& AudioClip::Create(std::string name, int channels, int sampleRate, std::int64_t frames,
                             std::future<std::vector<float>> samples) {
  return AssetStore::Create<AudioClip>(std::move(name), channels, sampleRate, frames, std::move(samples));
}

float AudioClip::Length() const {
  // Divides in double because a float counts frames exactly only up to 16,777,216, about 350
  // seconds at 48000 Hz.
  return static_cast<float>(static_cast<double>(Frames()) / static_cast<double>(SampleRate()));
}

const std::shared_ptr<const AudioClipData>& AudioClip::Data() const {
  if (_data) return _data;
  // Taking the result empties the future, so if an earlier call took it and failed, later calls
  // end here.
  if (!_pending.valid()) throw ArgumentOutOfRangeError("AudioClip '" + Name() + "': its samples never came");
  std::shared_ptr<const AudioClipData> data = CheckedData(Name(), _channels, _sampleRate, _pending.get());
  if (data->Frames() != _frames)
    throw ArgumentOutOfRangeError("AudioClip '" + Name() + "': " + std::to_string(data->Frames()) +
                                  " frames came, not the " + std::to_string(_frames) + " promised");
  // Stored only once the frame count matches, so the length reported earlier holds for the samples
  // too.
  _data = std::move(data);
  return _data;
}

}  // namespace Engine
