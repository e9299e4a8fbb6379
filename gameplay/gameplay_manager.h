#pragma once

#include <cstdint>

#include "engine/events/bound_event.h"
#include "framework/singleton.h"
#include "framework/super_timer.h"

namespace TheGame {

/// The scene's one holder of the level's play status and of the gameplay pause flag. It does no
/// game logic: each change starts and stops its timers and raises an event, and the scene reacts
/// through the listeners content binds to them. The pause flag and the status are independent,
/// and neither touches the engine's time scale.
class GameplayManager : public Orvane::Singleton<GameplayManager> {
 public:
  enum class GameplayStatus : std::int32_t { WaitingForStart = 0, Playing = 1, Defeat = 9, Victory = 10 };

  Engine::BoundEvent<> OnPause;
  Engine::BoundEvent<> OnUnpause;
  Engine::BoundEvent<> OnStartPlaying;
  Engine::BoundEvent<> OnDefeat;
  Engine::BoundEvent<> OnVictory;
  /// Runs while paused.
  Orvane::SuperTimer PauseTimer;
  /// Runs after unpausing.
  Orvane::SuperTimer UnpauseTimer;
  /// Runs after entering `Playing`.
  Orvane::SuperTimer PlayingTimer;
  /// Runs after entering `Defeat`.
  Orvane::SuperTimer DefeatTimer;
  /// Runs after entering `Victory`.
  Orvane::SuperTimer VictoryTimer;

  bool IsGameplayPaused() const { return _isGameplayPaused; }
  /// On a change: pausing starts `PauseTimer`, stops `UnpauseTimer` and raises `OnPause`;
  /// unpausing does the reverse and raises `OnUnpause`.
  void SetIsGameplayPaused(bool paused);
  void SwitchGameplayPause();

  GameplayStatus GameStatus() const { return _gameStatus; }
  /// On a change to `Playing`, `Defeat` or `Victory`: starts that status's timer, stops the other
  /// two and raises its event. `WaitingForStart` is only stored.
  void SetGameStatus(GameplayStatus status);

  /// Content's stored starting values: kept as they are, with no timer touched and no event raised.
  /// Meant for building a scene before it goes live.
  void SetInitialGameplayPaused(bool paused) { _isGameplayPaused = paused; }
  void SetInitialStatus(GameplayStatus status) { _gameStatus = status; }

 protected:
  void onFrame() override;
  /// The system pausing the application pauses the gameplay; its resuming leaves that to the player.
  void onApplicationPause(bool paused) override;

 private:
  /// Starts the timer of the status just entered and stops the other two, in declaration order.
  void SwitchStatusTimers(const Orvane::SuperTimer& running);

  bool _isGameplayPaused = false;
  GameplayStatus _gameStatus = GameplayStatus::WaitingForStart;
};

}  // namespace TheGame
