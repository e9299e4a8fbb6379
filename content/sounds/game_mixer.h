#pragma once

#include <string_view>

#include "engine/audio/audio_mixer.h"

namespace Content {

/// The name the game's mixer is stored under.
inline constexpr std::string_view GameMixerName = "GameMixer";

/// The game's mixer: "Master" feeding "Music", "SFX" and "Voice", with their volumes exposed as
/// "MasterVolume", "MusicVolume", "SFXVolume" and "VoiceVolume" (decibels), owned by the asset store.
Engine::AudioMixer& CreateGameMixer(std::string_view name = GameMixerName);

}  // namespace Content
