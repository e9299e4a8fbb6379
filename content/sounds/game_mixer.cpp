/*
 * Builds a two-level group tree: Master is made first, without a parent, because the other three
 * groups take its address as theirs, and each group's volume is exposed under its own name.
 */
#include "content/sounds/game_mixer.h"

#include <string>

#include "engine/audio/audio_mixer_group.h"

namespace Content {

Engine::AudioMixer& CreateGameMixer(std::string_view name) {
  Engine::AudioMixer& mixer = Engine::AudioMixer::Create(std::string(name));
  Engine::AudioMixerGroup& master = mixer.CreateGroup("Master", nullptr);
  mixer.ExposeVolume("MasterVolume", master);
  mixer.ExposeVolume("MusicVolume", mixer.CreateGroup("Music", &master));
  mixer.ExposeVolume("SFXVolume", mixer.CreateGroup("SFX", &master));
  mixer.ExposeVolume("VoiceVolume", mixer.CreateGroup("Voice", &master));
  return mixer;
}

}  // namespace Content
