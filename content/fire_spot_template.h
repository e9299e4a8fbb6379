#pragma once

#include <string>

namespace TheGame {
class Placeable;
}

namespace Content {

/// How one kind of fire spot burns: its template's name, how much health its levels have against
/// the game's base values, and how fast it grows when left alone.
struct FireSpotPlan {
  std::string Name = "Fire Spot";
  /// Each level's health is its base health times this, rounded, and at least 1.
  float HealthScale = 1;
  /// Seconds between two growth steps of a fire left alone.
  float GrowthSeconds = 7;
};

/// Makes a fire spot template: a placeable with a fire of three levels (weakest first), each
/// level a child with its hit box on the fire layer, its flames and its health, plus the fire's
/// light on the wall behind it and a smoke column above it. The template is wired as the fire
/// expects: activation lights the current level and starts growth, growth runs `LevelUp`, each
/// level's death runs `LevelDown`, the weakest level's death puts the placeable out (stopping
/// growth and turning the levels off), and deactivation stops growth. Glow and smoke burn while the
/// placeable is active; every hit on a level also hits the smoke, which thins as the fire's health
/// runs out and is full again when the fire is lit or grows.
TheGame::Placeable& CreateFireSpotTemplate(const FireSpotPlan& plan = {});

}  // namespace Content
