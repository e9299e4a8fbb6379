#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"

namespace Engine {
namespace {

std::shared_ptr<const AudioClipData> CheckedData(const std::string& name, int channels, int sampleRate,
                                                 std::vector<float> samples) {
  if (channels != 1 && channels != 2)
    throw ArgumentOutOfRangeError("AudioClip '" + name + "': channels must be 1 or 2, not " + std::to_string(channels));
  if (sampleRate < 1)
    throw ArgumentOutOfRangeError("AudioClip '" + name + "': sample rate must be positive, not " +
                                  std::to_string(sampleRate));
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    throw ArgumentOutOfRangeError("AudioClip '" + name + "': " + std::to_string(samples.size()) +
                                  " samples are not whole frames of " + std::to_string(channels) + " channels");
  return std::make_shared<const AudioClipData>(AudioClipData{channels, sampleRate, std::move(samples)});
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : Object(name), _data(CheckedData(name, channels, sampleRate, std::move(samples))) {}

AudioClip& AudioClip::Create(std::string name, int channels, int sampleRate, std::vector<float> samples) {
  return AssetStore::Create<AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(Frames()) / static_cast<double>(SampleRate()));
}

}  // namespace Engine
