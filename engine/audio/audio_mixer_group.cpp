#include "engine/audio/audio_mixer_group.h"

#include <cmath>

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixerGroup* parent)
    : Object(std::move(name)), _parent(parent) {}

void AudioMixerGroup::SetVolume(float decibels) {
  if (!std::isnan(decibels)) _volume = decibels;
}

float AudioMixerGroup::Gain() const {
  float gain = DecibelsToGain(_volume);
  // Groups are made with an existing parent, so the chain ends at a master and cannot loop.
  for (const AudioMixerGroup* group = Parent(); group != nullptr; group = group->Parent()) {
    gain *= DecibelsToGain(group->_volume);
  }
  return gain;
}

float AudioMixerGroup::DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

}  // namespace Engine
