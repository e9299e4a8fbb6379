#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// One instruction from the main thread to the mixer on the audio thread. A source is named by its
/// id; a group by its slot in the mixer (-1: no group).
struct AudioCommand {
  enum class Kind {
    /// Start `Clip` as the source's clip (replacing the one it plays) after `DelayFrames`.
    Play,
    /// Start `Clip` once more on the source, overlapping whatever it plays, at `VolumeScale`.
    PlayOneShot,
    /// Silence every voice of the source.
    Stop,
    /// New volume, pitch, loop flag and group for every voice of the source.
    SetSource,
    /// New linear gain of a group slot (the gain of its whole path to the master).
    SetGroupGain,
  };

  Kind Type = Kind::Stop;
  std::uint32_t Source = 0;
  int Group = -1;
  float Volume = 1.0f;
  float Pitch = 1.0f;
  bool Loop = false;
  float VolumeScale = 1.0f;
  float Gain = 1.0f;
  std::int64_t DelayFrames = 0;
  /// The clip to start. After the mixer has taken the command it holds whatever clip the mixer let
  /// go of, so that sample data is only ever freed on the main thread.
  std::shared_ptr<const AudioClipData> Clip;

  /// A command about one source; the caller fills in what its kind needs.
  static AudioCommand ForSource(Kind type, std::uint32_t source) {
    AudioCommand command;
    command.Type = type;
    command.Source = source;
    return command;
  }
  static AudioCommand GroupGain(int group, float gain) {
    AudioCommand command;
    command.Type = Kind::SetGroupGain;
    command.Group = group;
    command.Gain = gain;
    return command;
  }
};

}  // namespace Engine
