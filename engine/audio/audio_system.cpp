/*
 * Ties the playing sources, the group gains and the output device to one mixer. `BeginFrame`
 * advances the sources and drops those that have finished. `Render` flushes gains and commands
 * before the device ends the frame, so a device that mixes at that point already has this frame's
 * commands. Sources refer to a group by its slot index, which is also the group's number in the
 * mixer.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

AudioOutput& Preferred() {
  static AudioOutput output = AudioOutput::Null;
  return output;
}

}  // namespace

AudioSystem::AudioSystem(CreationKey) : RuntimeSubsystem("AudioSystem") { OpenPreferredDevice(); }

void AudioSystem::SetPreferredOutput(AudioOutput output) { Preferred() = output; }

AudioOutput AudioSystem::PreferredOutput() { return Preferred(); }

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  if (device == nullptr) throw InvalidOperationError("AudioSystem::UseDevice needs a device.");
  _device.reset();
  _device = std::move(device);
}

void AudioSystem::Flush() {
  SendChangedGains();
  _engine.Flush();
}

void AudioSystem::BeginFrame() {
  const float seconds = Time::UnscaledDelta();
  const std::vector<Ref<AudioSource>> playing = _playing;  // sources may stop meanwhile
  for (const Ref<AudioSource>& source : playing) {
    if (source) source->Advance(seconds);
  }
  std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
}

void AudioSystem::Render() {
  Flush();
  _device->EndFrame(Time::UnscaledDelta());
}

void AudioSystem::DestroyNow() {
  // The device goes first so that it stops pulling from the mixer before the rest is torn down.
  // `Device` and `Render` must not be called afterwards, since both dereference it.
  _device.reset();
  RuntimeSubsystem::DestroyNow();
}

int AudioSystem::SlotOf(const AudioMixerGroup* group) {
  if (group == nullptr) return -1;
  const auto held =
      std::find_if(_groupSlots.begin(), _groupSlots.end(), [&](const GroupSlot& slot) { return slot.Group == group; });
  if (held != _groupSlots.end()) return static_cast<int>(held - _groupSlots.begin());
  // A slot whose group is gone is reused before the list grows. The list never shrinks, so an
  // index stays in range.
  auto free = std::find_if(_groupSlots.begin(), _groupSlots.end(), [](const GroupSlot& slot) { return !slot.Group; });
  if (free == _groupSlots.end()) {
    if (_groupSlots.size() >= static_cast<std::size_t>(AudioEngine::MaxGroups)) {
      Log::Warning("Audio: more than " + std::to_string(AudioEngine::MaxGroups) + " mixer groups in use; '" +
                   group->Name() + "' plays at full gain.");
      return -1;
    }
    free = _groupSlots.insert(_groupSlots.end(), GroupSlot{});
  }
  const int slot = static_cast<int>(free - _groupSlots.begin());
  *free = GroupSlot{Ref<AudioMixerGroup>(group), group->Gain()};
  // Submitted before the caller's own command that names this slot, so the gain is queued ahead of
  // the sound that needs it.
  _engine.Submit(AudioCommand::GroupGain(slot, free->SentGain));
  return slot;
}

void AudioSystem::SendChangedGains() {
  for (std::size_t index = 0; index < _groupSlots.size(); ++index) {
    GroupSlot& slot = _groupSlots[index];
    if (!slot.Group) continue;
    // This gain covers the whole path, so a change to a parent reaches its children's slots:
    // moving the master from 0 to −20 dB takes a child at 0 dB from 1 to 0.1.
    const float gain = slot.Group->Gain();
    if (gain == slot.SentGain) continue;
    slot.SentGain = gain;
    _engine.Submit(AudioCommand::GroupGain(static_cast<int>(index), gain));
  }
}

void AudioSystem::Track(AudioSource& source) {
  // A second entry would advance the source twice per frame and end its bookkeeping early.
  if (std::find(_playing.begin(), _playing.end(), Ref<AudioSource>(source)) == _playing.end())
    _playing.emplace_back(source);
}

void AudioSystem::OpenPreferredDevice() {
  if (Preferred() == AudioOutput::Sdl) {
    std::string error;
    _device = SdlAudioDevice::Open(_engine, &error);
    if (_device != nullptr) return;
    Log::Warning("Audio: " + error + "; the game runs without sound.");
  }
  _device = std::make_unique<NullAudioDevice>(_engine, NullAudioDevice::Mode::FollowFrameClock);
}

}  // namespace Engine
