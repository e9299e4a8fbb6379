#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

/// One bus of an AudioMixer: sources routed to it are scaled by its volume and by the volume of
/// every group above it (Master × child).
class AudioMixerGroup final : public Object {
 public:
  /// Use AudioMixer::CreateGroup; public only so that the asset store can make it.
  AudioMixerGroup(std::string name, AudioMixerGroup* parent);

  /// The group this one feeds into; null for a mixer's master group (or once the parent is gone).
  AudioMixerGroup* Parent() const { return _parent.Get(); }

  /// Attenuation in decibels (0 leaves the signal as it is).
  float Volume() const { return _volume; }
  /// NaN is ignored.
  void SetVolume(float decibels);

  /// The linear gain of the whole path to the master: 10^(dB/20) of this group times that of each parent.
  float Gain() const;

  /// Linear gain of an attenuation in decibels: 10^(dB/20).
  static float DecibelsToGain(float decibels);

 private:
  Ref<AudioMixerGroup> _parent;
  float _volume = 0.0f;
};

}  // namespace Engine
