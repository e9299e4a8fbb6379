#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/ref.h"
#include "engine/systems/runtime_subsystem.h"

namespace Engine {

class AudioMixerGroup;
class AudioSource;

/// Where the mixed sound of a run goes.
enum class AudioOutput {
  /// Nowhere: the mixer follows the frame clock and the sound is dropped (headless runs, tests).
  Null,
  /// The system's default output through SDL; falls back to Null with a warning when none opens.
  Sdl,
};

/// The audio of the current runtime: the mixer and its output device, and the main-thread side of
/// every playing source. At the start of each frame it advances the playing sources' bookkeeping by
/// the frame's real seconds; at the end of the frame it sends changed group gains and hands the
/// frame's commands to the mixer.
///
/// One exists per runtime, made when a source first plays. The asset store owns it, so it ends
/// with the runtime (closing its device).
class AudioSystem final : public RuntimeSubsystem<AudioSystem> {
 public:
  static constexpr const char* MissingRuntimeError = "Audio needs a running Runtime.";

  explicit AudioSystem(CreationKey);

  /// The output that systems made from now on open (Null unless the game asks for Sdl).
  static void SetPreferredOutput(AudioOutput output);
  static AudioOutput PreferredOutput();

  /// The mixer; tests with a manual NullAudioDevice pull frames from it by hand after `Flush`.
  AudioEngine& Core() { return _engine; }
  AudioDevice& Device() { return *_device; }
  /// Replaces the output device (the old one is closed first). Null is refused.
  void UseDevice(std::unique_ptr<AudioDevice> device);

  /// Sends changed group gains and hands the queued commands to the mixer.
  void Flush();

  void BeginFrame() override;
  void Render() override;

 protected:
  /// Closes the device as it leaves the frame.
  void DestroyNow() override;

 private:
  friend class AudioSource;

  struct GroupSlot {
    Ref<AudioMixerGroup> Group;
    float SentGain = 1.0f;
  };

  std::uint32_t NextSourceId() { return ++_lastSourceId; }
  /// The group's slot in the mixer (its gain sent when new); -1 for none or when every slot is taken.
  int SlotOf(const AudioMixerGroup* group);
  void SendChangedGains();
  /// A playing source joins the per-frame bookkeeping.
  void Track(AudioSource& source);
  void OpenPreferredDevice();

  AudioEngine _engine;
  std::unique_ptr<AudioDevice> _device;  // after the engine: closed before it
  std::vector<Ref<AudioSource>> _playing;
  std::vector<GroupSlot> _groupSlots;
  std::uint32_t _lastSourceId = 0;
};

}  // namespace Engine
