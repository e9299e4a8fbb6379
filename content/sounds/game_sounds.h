#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace Content {

/// The game's sounds as clips owned by the asset store, synthesized on worker threads from start-up
/// on (a clip first asked for its samples waits for them).
struct GameSounds {
  /// The seed the shipped game uses.
  static constexpr std::uint32_t DefaultSeed = 7;

  Engine::Ref<Engine::AudioClip> Jet;
  Engine::Ref<Engine::AudioClip> Crackle;
  Engine::Ref<Engine::AudioClip> Splash;
  Engine::Ref<Engine::AudioClip> Click;
  Engine::Ref<Engine::AudioClip> Victory;
  Engine::Ref<Engine::AudioClip> Defeat;
  Engine::Ref<Engine::AudioClip> Music;

  /// Makes every sound from `seed` (the same seed gives the same samples) as clips named "Jet",
  /// "Crackle", "Splash", "Click", "Victory", "Defeat" and "Music".
  static GameSounds Create(std::uint32_t seed = DefaultSeed);
};

}  // namespace Content
