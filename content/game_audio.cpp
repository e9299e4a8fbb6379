/*
 * Builds the game scene's audio objects under one "Audio" parent and binds them to the gameplay
 * events. AddSource makes a source and routes it to a mixer group; AddLoop builds on it for sounds
 * that run from the start and obey pausing. The crackle also gets a FireCrackle, which takes over
 * its volume.
 */
#include "content/game_audio.h"

#include <string>

#include "content/fire_crackle.h"
#include "content/sounds/game_mixer.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/setup_audio_mixer.h"

namespace Content {
namespace {

// The clip's name serves both as the child's name and as the key for finding the clip in the asset
// store.
Engine::AudioSource& AddSource(Engine::SceneObject& parent, const std::string& clip, const char* group, float volume) {
  auto& source = parent.CreateChild(clip).AddComponent<Engine::AudioSource>();
  source.SetClip(Engine::AssetStore::Find<Engine::AudioClip>(clip));
  source.SetVolume(volume);
  // Without the mixer asset the source is still made, just with no group assigned.
  if (auto* mixer = Engine::AssetStore::Find<Engine::AudioMixer>(std::string(GameMixerName))) {
    source.SetOutputAudioMixerGroup(mixer->FindGroup(group));
  }
  return source;
}

/// A loop that plays from the start and stops while the game is paused.
Engine::AudioSource& AddLoop(Engine::SceneObject& parent, TheGame::GameplayManager& gameplay, const std::string& clip,
                             const char* group, float volume) {
  Engine::AudioSource& source = AddSource(parent, clip, group, volume);
  source.SetLoop(true);
  source.SetPlayOnEnable(true);
  gameplay.OnPause.Bind(source, &Engine::AudioSource::Stop);
  gameplay.OnUnpause.Bind(source, &Engine::AudioSource::Play);
  return source;
}

}  // namespace

void AddGameAudio(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  Engine::SceneObject& audio = scene.CreateObject("Audio");
  audio.AddComponent<TheGame::SetupAudioMixer>().Mixer =
      Engine::AssetStore::Find<Engine::AudioMixer>(std::string(GameMixerName));
  AddLoop(audio, gameplay, "Music", "Music", 0.6f);
  Engine::AudioSource& crackle = AddLoop(audio, gameplay, "Crackle", "SFX", 0.5f);
  auto& follower = crackle.GetSceneObject().AddComponent<FireCrackle>();
  // Can be set after the component is added, because FireCrackle skips its frames until it has a
  // source.
  follower.Source = crackle;
  follower.MaxVolume = 0.5f;
  // Made without AddLoop, so pausing is not bound to the two outcome phrases.
  gameplay.OnVictory.Bind(AddSource(audio, "Victory", "SFX", 0.9f), &Engine::AudioSource::Play);
  gameplay.OnDefeat.Bind(AddSource(audio, "Defeat", "SFX", 0.9f), &Engine::AudioSource::Play);
}

}  // namespace Content
