#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace TheGame {

/// One level: the location to build and how to light it, and the coins it pays.
struct LevelData {
  /// The location template (building and surroundings) instantiated when the level is built.
  Engine::Ref<Engine::SceneObject> LocationTemplate;
  /// The sky; empty keeps the current sky.
  Engine::Ref<Engine::Material> SkyboxMaterial;
  Engine::Color MainLightColor = Engine::Color::White();
  float MainLightIntensity = 1.0f;
  Engine::Color EnvironmentSkyColor = Engine::Color::White();
  Engine::Color EnvironmentEquatorColor = Engine::Color::Gray();
  Engine::Color EnvironmentGroundColor = Engine::Color::Black();
  bool WithFog = false;
  Engine::Color FogColor = Engine::Color::Gray();
  std::int32_t CoinsGain = 0;
};

}  // namespace TheGame
