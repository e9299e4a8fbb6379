#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "gameplay/fire.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/shooting/trajectory_simulation.h"

namespace App {

/// Plays the game as a player would, through the input layer only (the mouse, the keyboard): it
/// presses Play on the title menu, clicks to start, drags the aim so that the jet lands on the fire that most threatens
/// the top floor while holding the button that sprays, and presses Return on the victory or defeat screen for "Next" or
/// "Retry". It reads the scene to decide, as a player reads the screen, and logs one line per level played.
class AutoplayPilot {
 public:
  /// Feeds this frame's input; call once before every frame.
  void BeforeFrame();
  int LevelsWon() const { return _won; }
  int LevelsLost() const { return _lost; }

 private:
  enum class Hand { Up, Down };

  void OnNewLevel();
  void PlayFromTheTitleMenu();
  void Start();
  void Aim();
  void PressReturnEverySecond();
  void ReportOutcome(bool won);

  /// The burning fire the jet should go for, or null when nothing burns.
  TheGame::Fire* ChooseTarget(Engine::Vector3 jetEnd) const;
  /// The mouse goes down on the aiming field, away from every button.
  void PressAtRest();
  void ReleaseMouse();

  /// The level being played; it reads null once its scene is gone.
  Engine::Ref<TheGame::GameplayManager> _gameplay;
  Engine::Ref<TheGame::Shooting::TrajectorySimulation> _jet;
  std::vector<Engine::Ref<TheGame::Fire>> _fires;
  std::int64_t _frame = 0;
  std::int64_t _levelFrame = 0;
  Hand _hand = Hand::Up;
  Engine::Vector2 _mouse{0, 0};
  float _playStart = 0;
  float _lastReturn = -10;
  float _outcomeSeconds = 0;
  Engine::Ref<TheGame::Fire> _target;
  int _steadyFrames = 0;
  bool _reported = false;
  int _won = 0;
  int _lost = 0;
};

}  // namespace App
