/*
 * Stores the pause flag and the play status, and turns real changes of either into timer switches
 * and one event. Each setter ignores a repeated value and stores the new one before raising
 * anything, so a listener reads the current state and setting the same value again from inside it
 * ends at once. onFrame advances all five timers, paused or not.
 */
#include "gameplay/gameplay_manager.h"

namespace TheGame {

void GameplayManager::SetIsGameplayPaused(bool paused) {
  if (paused == _isGameplayPaused) return;
  _isGameplayPaused = paused;
  if (paused) {
    PauseTimer.Start();
    UnpauseTimer.Stop();
    OnPause.Invoke();
  } else {
    PauseTimer.Stop();
    UnpauseTimer.Start();
    OnUnpause.Invoke();
  }
}

void GameplayManager::SwitchGameplayPause() { SetIsGameplayPaused(!_isGameplayPaused); }

void GameplayManager::SetGameStatus(GameplayStatus status) {
  if (status == _gameStatus) return;
  _gameStatus = status;
  switch (status) {
    case GameplayStatus::Playing:
      SwitchStatusTimers(PlayingTimer);
      OnStartPlaying.Invoke();
      break;
    case GameplayStatus::Defeat:
      SwitchStatusTimers(DefeatTimer);
      OnDefeat.Invoke();
      break;
    case GameplayStatus::Victory:
      SwitchStatusTimers(VictoryTimer);
      OnVictory.Invoke();
      break;
    // Returning here leaves the timer of the previous status as it was.
    case GameplayStatus::WaitingForStart:
      break;
  }
}

void GameplayManager::SwitchStatusTimers(const Orvane::SuperTimer& running) {
  for (Orvane::SuperTimer* timer : {&PlayingTimer, &DefeatTimer, &VictoryTimer}) {
    // Compared by address, so the argument must be one of this manager's own three timers; any
    // other would stop them all.
    if (timer == &running) {
      timer->Start();
    } else {
      timer->Stop();
    }
  }
}

void GameplayManager::onFrame() {
  PauseTimer.Update();
  UnpauseTimer.Update();
  PlayingTimer.Update();
  DefeatTimer.Update();
  VictoryTimer.Update();
}

void GameplayManager::onApplicationPause(bool paused) {
  if (paused) SetIsGameplayPaused(true);
}

}  // namespace TheGame
