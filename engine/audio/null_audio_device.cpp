#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_engine.h"

namespace Engine {

void NullAudioDevice::EndFrame(float seconds) {
  if (_mode == Mode::Manual || !(seconds > 0.0f)) return;
  _owedFrames += static_cast<double>(seconds) * AudioEngine::SampleRate;
  const double whole = std::floor(_owedFrames);
  _owedFrames -= whole;
  // A stall is not worth mixing a long backlog of sound nobody hears: at most one second.
  const int frames = static_cast<int>(std::min(whole, static_cast<double>(AudioEngine::SampleRate)));
  if (frames == 0) return;
  _scratch.resize(static_cast<std::size_t>(frames) * AudioEngine::Channels);
  _engine.Render(_scratch.data(), frames);
}

}  // namespace Engine
