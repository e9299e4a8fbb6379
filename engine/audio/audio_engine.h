#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_command.h"

namespace Engine {

/// The mixer that runs on the audio thread: voices of clips resampled to the output rate, scaled
/// by source volume and group gain, summed into interleaved stereo float frames.
///
/// The main thread queues commands with `Submit` and hands them over with `Flush`; `Render` takes
/// them under a short try-lock (it never waits for the main thread) and never allocates or frees.
/// Sample data the mixer lets go of travels back in the spent commands and is freed by `Flush`.
class AudioEngine {
 public:
  static constexpr int SampleRate = 48000;
  static constexpr int Channels = 2;
  static constexpr int MaxVoices = 64;
  static constexpr int MaxGroups = 64;

  AudioEngine();

  /// Main thread: queues a command for the next `Flush`.
  void Submit(AudioCommand command);
  /// Main thread: hands the queued commands to the audio thread and frees what it gave back.
  void Flush();

  /// Audio thread: mixes `frames` stereo frames into `interleaved` (overwritten, 2 × frames
  /// floats), each sample limited to [−1, 1]. Deterministic for the same commands and frame counts.
  void Render(float* interleaved, int frames);

 private:
  struct Voice {
    bool Active = false;
    bool OneShot = false;
    std::uint32_t Source = 0;
    int Group = -1;
    float Volume = 1.0f;
    float VolumeScale = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    std::int64_t DelayFrames = 0;
    double Position = 0.0;
    std::shared_ptr<const AudioClipData> Clip;
  };

  void TakeCommands();
  void Apply(AudioCommand& command);
  void Start(AudioCommand& command, bool oneShot);
  Voice* FreeVoice();
  void MixVoice(Voice& voice, float* interleaved, int frames);
  float VoiceGain(const Voice& voice) const;

  // Main thread.
  std::vector<AudioCommand> _pending;
  std::vector<AudioCommand> _spent;
  // Shared, under the mutex.
  std::mutex _mutex;
  std::vector<AudioCommand> _inbox;
  std::vector<AudioCommand> _returned;
  // Audio thread.
  std::vector<AudioCommand> _working;
  std::array<Voice, MaxVoices> _voices;
  std::array<float, MaxGroups> _groupGains;
};

}  // namespace Engine
