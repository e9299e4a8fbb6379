#include "content/sounds/game_sounds.h"

#include <future>
#include <string>
#include <vector>

#include "content/sounds/music_loop.h"
#include "content/sounds/sound_effects.h"
#include "content/sounds/sound_shaping.h"

namespace Content {
namespace {

/// A clip of `seconds` whose samples `synthesize(seed)` makes on a worker thread of its own.
Engine::Ref<Engine::AudioClip> MakeClip(std::string name, double seconds,
                                        std::vector<float> (*synthesize)(std::uint32_t), std::uint32_t seed) {
  return Engine::AudioClip::Create(std::move(name), 1, Sounds::SampleRate,
                                   static_cast<std::int64_t>(Sounds::SamplesFor(seconds)),
                                   std::async(std::launch::async, synthesize, seed));
}

}  // namespace

GameSounds GameSounds::Create(std::uint32_t seed) {
  // Each sound draws from its own seed, so that changing one never changes another.
  GameSounds sounds;
  sounds.Jet = MakeClip("Jet", Sounds::JetSeconds, &Sounds::Jet, seed);
  sounds.Crackle = MakeClip("Crackle", Sounds::CrackleSeconds, &Sounds::Crackle, seed + 1);
  sounds.Splash = MakeClip("Splash", Sounds::SplashSeconds, &Sounds::Splash, seed + 2);
  sounds.Click = MakeClip("Click", Sounds::ClickSeconds, &Sounds::Click, seed + 3);
  sounds.Victory = MakeClip("Victory", Sounds::VictorySeconds, &Sounds::Victory, seed + 4);
  sounds.Defeat = MakeClip("Defeat", Sounds::DefeatSeconds, &Sounds::Defeat, seed + 5);
  sounds.Music = MakeClip("Music", Sounds::MusicSeconds, &Sounds::MusicLoop, seed + 6);
  return sounds;
}

}  // namespace Content
