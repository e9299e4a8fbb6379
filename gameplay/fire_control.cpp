/*
 * Counts overlapping holds and raises events only when the count leaves or returns to zero, so
 * starts and stops alternate.
 */
#include "gameplay/fire_control.h"

namespace TheGame {

void FireControl::Press() {
  if (_holds++ == 0) OnFireStart.Invoke();
}

void FireControl::Release() {
  if (_holds == 0) return;
  if (--_holds == 0) OnFireStop.Invoke();
}

void FireControl::ReleaseAll() {
  if (_holds == 0) return;
  _holds = 0;
  OnFireStop.Invoke();
}

void FireControl::onDisable() { ReleaseAll(); }

}  // namespace TheGame
