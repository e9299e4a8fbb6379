#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

class AudioMixerGroup;

/// A tree of mixer groups with named parameters in decibels that code can set (volumes exposed
/// under a name, as the settings menu drives them). The groups are owned by the asset store.
class AudioMixer final : public Object {
 public:
  explicit AudioMixer(std::string name) : Object(std::move(name)) {}

  /// A mixer owned by the asset store for the rest of the run.
  static AudioMixer& Create(std::string name);

  /// A new group feeding into `parent`, or the mixer's master when `parent` is null. Throws
  /// InvalidOperationError for a second master or a parent of another mixer.
  AudioMixerGroup& CreateGroup(std::string name, AudioMixerGroup* parent);
  /// The master group, or null before it is made.
  AudioMixerGroup* Master() const;
  /// The first group with this name, or null.
  AudioMixerGroup* FindGroup(std::string_view name) const;
  /// Every live group in the order made.
  std::vector<AudioMixerGroup*> Groups() const;

  /// Exposes the volume of `group` (a group of this mixer) under `name`, replacing an earlier
  /// parameter of that name. Throws InvalidOperationError for a group of another mixer.
  void ExposeVolume(std::string name, AudioMixerGroup& group);
  /// Sets an exposed parameter (decibels); false when no parameter has this name.
  bool SetFloat(std::string_view name, float value);
  /// Reads an exposed parameter; false (and `value` untouched) when no parameter has this name.
  bool GetFloat(std::string_view name, float& value) const;

 private:
  bool Owns(const AudioMixerGroup& group) const;
  AudioMixerGroup* ExposedGroup(std::string_view name) const;

  std::vector<Ref<AudioMixerGroup>> _groups;
  std::vector<std::pair<std::string, Ref<AudioMixerGroup>>> _exposed;
};

}  // namespace Engine
