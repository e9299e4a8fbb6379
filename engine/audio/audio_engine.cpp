/*
 * Mixes voices into interleaved stereo, driven by commands that cross from one thread to another
 * in batches. Submit collects commands, Flush publishes them under the mutex, and Render takes a
 * batch, applies it and then mixes. Used batches travel back the same way and are destroyed by a
 * later Flush. Voices and group gains are changed without the lock, so they belong to the
 * rendering side; other code reaches them through commands.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {
namespace {

/// One output frame of a clip at a fractional position, interpolated linearly towards `next`
/// (-1: silence after the last frame). Mono clips give the same value to both sides.
void ReadFrame(const AudioClipData& clip, std::int64_t index, std::int64_t next, float fraction, float& left,
               float& right) {
  const auto sampleAt = [&](std::int64_t frame, int channel) {
    return frame < 0 ? 0.0f : clip.Samples[static_cast<std::size_t>(frame * clip.Channels + channel)];
  };
  const auto interpolated = [&](int channel) {
    const float from = sampleAt(index, channel);
    // Going from 0.4 to 0.8 at fraction 0.25 gives 0.5.
    return from + (sampleAt(next, channel) - from) * fraction;
  };
  left = interpolated(0);
  right = clip.Channels == 2 ? interpolated(1) : left;
}

/// A mixed sample limited to full scale; NaN (from a clip holding one) becomes silence.
float Limited(float sample) {
  // Tested first because clamp's comparisons are false for NaN and would let it through.
  if (std::isnan(sample)) return 0.0f;
  return std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace

AudioEngine::AudioEngine() { _groupGains.fill(1.0f); }

void AudioEngine::Submit(AudioCommand command) { _pending.push_back(std::move(command)); }

void AudioEngine::Flush() {
  {
    const std::lock_guard lock(_mutex);
    // `_spent` is empty here, so this also empties `_returned`, which lets the renderer take its
    // next batch.
    _spent.swap(_returned);
    if (_inbox.empty()) {
      _inbox.swap(_pending);
    } else {
      // The renderer has not taken the last batch yet; appending keeps commands in the order
      // submitted.
      _inbox.insert(_inbox.end(), std::make_move_iterator(_pending.begin()), std::make_move_iterator(_pending.end()));
    }
  }
  // Destroyed after the lock is released, so freeing clip data does not hold up the renderer.
  _pending.clear();
  _spent.clear();
}

void AudioEngine::Render(float* interleaved, int frames) {
  if (frames <= 0) return;
  TakeCommands();
  std::fill(interleaved, interleaved + static_cast<std::ptrdiff_t>(frames) * Channels, 0.0f);
  for (Voice& voice : _voices) {
    if (voice.Active) MixVoice(voice, interleaved, frames);
  }
  // Limits after all voices are summed: 0.8 and 0.7 add up to 1.5 and come out as 1.
  std::for_each(interleaved, interleaved + static_cast<std::ptrdiff_t>(frames) * Channels,
                [](float& sample) { sample = Limited(sample); });
}

void AudioEngine::TakeCommands() {
  // Only tries the lock, so rendering goes on with the present voices when Flush holds it.
  std::unique_lock lock(_mutex, std::try_to_lock);
  // The spent batch must have gone back before a new one is taken; otherwise the commands wait
  // for the next call.
  if (!lock.owns_lock() || !_returned.empty()) return;
  // Both swaps exchange buffers without allocating or freeing: the used batch goes out, `_working`
  // becomes empty, then receives the inbox and leaves that empty.
  _returned.swap(_working);
  _working.swap(_inbox);
  lock.unlock();
  for (AudioCommand& command : _working) Apply(command);
}

void AudioEngine::Apply(AudioCommand& command) {
  switch (command.Type) {
    case AudioCommand::Kind::Play:
      return Start(command, false);
    case AudioCommand::Kind::PlayOneShot:
      return Start(command, true);
    case AudioCommand::Kind::Stop:
      for (Voice& voice : _voices) {
        // The voice keeps its clip until the slot is reused, so no sample data is released here.
        if (voice.Source == command.Source) voice.Active = false;
      }
      return;
    case AudioCommand::Kind::SetSource:
      for (Voice& voice : _voices) {
        if (!voice.Active || voice.Source != command.Source) continue;
        voice.Volume = command.Volume;
        voice.Pitch = command.Pitch;
        voice.Group = command.Group;
        // One-shots stay unlooped whatever the source's flag says, otherwise they would not end by
        // themselves.
        if (!voice.OneShot) voice.Loop = command.Loop;
      }
      return;
    case AudioCommand::Kind::SetGroupGain:
      if (command.Group >= 0 && command.Group < MaxGroups)
        _groupGains[static_cast<std::size_t>(command.Group)] = command.Gain;
      return;
  }
}

void AudioEngine::Start(AudioCommand& command, bool oneShot) {
  Voice* voice = nullptr;
  if (!oneShot) {
    const auto main = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& held) {
      return held.Active && !held.OneShot && held.Source == command.Source;
    });
    // Reusing the source's own slot lets a replacement start even when every voice is busy. With
    // no clip in the command, the old sound simply ends.
    if (main != _voices.end()) {
      main->Active = false;
      voice = &*main;
    }
  }
  if (!command.Clip) return;
  if (voice == nullptr) voice = FreeVoice();
  if (voice == nullptr) return;  // every voice is busy: this sound is dropped
  // Swapping hands the slot's former clip to the command, which carries it back to be freed in
  // Flush.
  voice->Clip.swap(command.Clip);
  voice->Active = true;
  voice->OneShot = oneShot;
  voice->Source = command.Source;
  voice->Group = command.Group;
  voice->Volume = command.Volume;
  voice->VolumeScale = oneShot ? command.VolumeScale : 1.0f;
  voice->Pitch = command.Pitch;
  voice->Loop = !oneShot && command.Loop;
  voice->DelayFrames = oneShot ? 0 : std::max<std::int64_t>(command.DelayFrames, 0);
  voice->Position = 0.0;
}

AudioEngine::Voice* AudioEngine::FreeVoice() {
  const auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.Active; });
  return free == _voices.end() ? nullptr : &*free;
}

void AudioEngine::MixVoice(Voice& voice, float* interleaved, int frames) {
  const AudioClipData& clip = *voice.Clip;
  const std::int64_t clipFrames = clip.Frames();
  if (clipFrames == 0) {
    voice.Active = false;
    return;
  }
  // Clip frames advanced per output frame: at pitch 1, a clip at half the output rate steps 0.5.
  const double step = static_cast<double>(voice.Pitch) * clip.SampleRate / SampleRate;
  const float gain = VoiceGain(voice);
  // A delay of 1000 with 512-frame calls skips the first call, leaves 488, and starts at frame 488
  // of the second.
  int frame = static_cast<int>(std::min<std::int64_t>(voice.DelayFrames, frames));
  voice.DelayFrames -= frame;
  for (; frame < frames; ++frame) {
    const auto index = static_cast<std::int64_t>(voice.Position);
    // The last frame blends towards the first when looping, otherwise towards silence.
    const std::int64_t next = index + 1 < clipFrames ? index + 1 : (voice.Loop ? 0 : -1);
    float left = 0.0f;
    float right = 0.0f;
    ReadFrame(clip, index, next, static_cast<float>(voice.Position - static_cast<double>(index)), left, right);
    interleaved[2 * frame] += left * gain;
    interleaved[2 * frame + 1] += right * gain;
    voice.Position += step;
    if (voice.Position < static_cast<double>(clipFrames)) continue;
    if (!voice.Loop) {
      voice.Active = false;
      return;
    }
    // Keeps the overshoot so the loop stays in time: in a 100-frame clip, 101.5 becomes 1.5. The
    // remainder also covers steps longer than the clip.
    voice.Position = std::fmod(voice.Position, static_cast<double>(clipFrames));
  }
}

float AudioEngine::VoiceGain(const Voice& voice) const {
  // A group outside the table, such as -1, leaves the gain unchanged.
  const float groupGain =
      voice.Group >= 0 && voice.Group < MaxGroups ? _groupGains[static_cast<std::size_t>(voice.Group)] : 1.0f;
  return voice.Volume * voice.VolumeScale * groupGain;
}

}  // namespace Engine
