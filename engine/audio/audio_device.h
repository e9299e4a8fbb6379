#pragma once

namespace Engine {

/// Where the mixed sound goes. A device pulls frames from the AudioEngine it was made for, on its
/// own thread or when told to; the engine must outlive it.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// The frame's commands have been handed to the mixer; `seconds` of real time have passed.
  virtual void EndFrame(float /*seconds*/) {}
  /// Whether sound reaches a real output.
  virtual bool IsAudible() const = 0;
};

}  // namespace Engine
