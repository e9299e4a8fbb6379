/*
 * Builds the tree of mixer groups and lets a group's volume be set and read by name. The first
 * group has to be the master, since a parent must already belong to this mixer. The lists hold
 * references, not the groups themselves, so lookups skip a destroyed group or return null for it.
 * Setting a parameter only stores decibels on the group; the audio system reads the resulting gain
 * when it flushes.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/errors.h"

namespace Engine {

AudioMixer& AudioMixer::Create(std::string name) { return AssetStore::Create<AudioMixer>(std::move(name)); }

AudioMixerGroup& AudioMixer::CreateGroup(std::string name, AudioMixerGroup* parent) {
  // Both checks come before the asset store makes the group, so a refused call leaves no stray
  // group behind.
  if (parent == nullptr && Master() != nullptr)
    throw InvalidOperationError("AudioMixer '" + Name() + "' already has a master group.");
  if (parent != nullptr && !Owns(*parent))
    throw InvalidOperationError("AudioMixer '" + Name() + "': the parent group '" + parent->Name() +
                                "' belongs to another mixer.");
  AudioMixerGroup& group = AssetStore::Create<AudioMixerGroup>(std::move(name), parent);
  _groups.emplace_back(group);
  return group;
}

AudioMixerGroup* AudioMixer::Master() const {
  for (const Ref<AudioMixerGroup>& group : _groups) {
    if (group && group->Parent() == nullptr) return group.Get();
  }
  return nullptr;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const Ref<AudioMixerGroup>& group : _groups) {
    if (group && group->Name() == name) return group.Get();
  }
  return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
  std::vector<AudioMixerGroup*> groups;
  for (const Ref<AudioMixerGroup>& group : _groups) {
    if (group) groups.push_back(group.Get());
  }
  return groups;
}

void AudioMixer::ExposeVolume(std::string name, AudioMixerGroup& group) {
  if (!Owns(group))
    throw InvalidOperationError("AudioMixer '" + Name() + "': the group '" + group.Name() +
                                "' belongs to another mixer.");
  // Runs only after the ownership check, so a refused call keeps the earlier parameter. A name
  // maps to one group, but a group may carry several names.
  std::erase_if(_exposed, [&](const auto& parameter) { return parameter.first == name; });
  _exposed.emplace_back(std::move(name), Ref<AudioMixerGroup>(group));
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  AudioMixerGroup* group = ExposedGroup(name);
  if (group == nullptr) return false;
  // NaN leaves the volume as it was and the result is still true: it reports only that the name
  // was found.
  group->SetVolume(value);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const AudioMixerGroup* group = ExposedGroup(name);
  if (group == nullptr) return false;
  value = group->Volume();
  return true;
}

bool AudioMixer::Owns(const AudioMixerGroup& group) const {
  return std::any_of(_groups.begin(), _groups.end(), [&](const Ref<AudioMixerGroup>& held) { return held == &group; });
}

AudioMixerGroup* AudioMixer::ExposedGroup(std::string_view name) const {
  for (const auto& [exposedName, group] : _exposed) {
    if (exposedName == name) return group.Get();
  }
  return nullptr;
}

}  // namespace Engine
