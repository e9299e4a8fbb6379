#include "content/sounds/game_sounds.h"

#include <string>
#include <vector>

#include "content/sounds/music_loop.h"
#include "content/sounds/sound_effects.h"
#include "content/sounds/sound_shaping.h"

namespace Content {
namespace {

Engine::Ref<Engine::AudioClip> MakeClip(std::string name, std::vector<float> samples) {
  return Engine::AudioClip::Create(std::move(name), 1, Sounds::SampleRate, std::move(samples));
}

}  // namespace

GameSounds GameSounds::Create(std::uint32_t seed) {
  // Each sound draws from its own seed, so that changing one never changes another.
  GameSounds sounds;
  sounds.Jet = MakeClip("Jet", Sounds::Jet(seed));
  sounds.Crackle = MakeClip("Crackle", Sounds::Crackle(seed + 1));
  sounds.Splash = MakeClip("Splash", Sounds::Splash(seed + 2));
  sounds.Click = MakeClip("Click", Sounds::Click(seed + 3));
  sounds.Victory = MakeClip("Victory", Sounds::Victory(seed + 4));
  sounds.Defeat = MakeClip("Defeat", Sounds::Defeat(seed + 5));
  sounds.Music = MakeClip("Music", Sounds::MusicLoop(seed + 6));
  return sounds;
}

}  // namespace Content
