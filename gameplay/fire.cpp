/*
 * Keeps a fire's strength as an index into its level list and makes the colliders, flames and
 * health follow it. LevelUp and LevelDown move the index, apply it through EnableLevel, and raise
 * their event last, so listeners see the new level already in force.
 */
#include "gameplay/fire.h"

#include <cstddef>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace TheGame {

void Fire::onCreate() {
  if (!_placeableRef) _placeableRef = GetComponent<Placeable>();
}

void Fire::onFrame() { StrongerTimer.Update(); }

void Fire::LevelUp() {
  // Adding 1 on the left avoids subtracting from an unsigned size: an empty list gives 1 >= 0 and
  // returns, and with three levels index 2 gives 3 >= 3.
  if (static_cast<std::size_t>(_currentLevel) + 1 >= FireLevels.size()) return;
  ++_currentLevel;
  EnableLevel(_currentLevel);
  OnLevelUp.Invoke();
}

void Fire::LevelDown() {
  if (_currentLevel < 1) {
    OnCantLevelDown.Invoke();
    return;
  }
  --_currentLevel;
  EnableLevel(_currentLevel);
  OnLevelDown.Invoke();
}

void Fire::EnableRandomLevel() {
  _currentLevel = Engine::Random::Range(0, static_cast<std::int32_t>(FireLevels.size()));
  EnableLevel(_currentLevel);
}

void Fire::EnableLevel(std::int32_t index) {
  // By index and a copy of each level: a health listener may change the list meanwhile.
  for (std::size_t j = 0; j < FireLevels.size(); ++j) {
    const FireInfo level = FireLevels[j];
    if (index >= 0 && static_cast<std::size_t>(index) == j) {
      TurnOn(level);
    } else {
      TurnOff(level);
    }
  }
}

// No level has index -1, so each one takes the TurnOff branch.
void Fire::DisableAllLevels() { EnableLevel(-1); }

void Fire::TurnOn(const FireInfo& level) {
  if (level.Col) level.Col->SetEnabled(true);
  if (level.Part) level.Part->Play();
  if (level.Dmg) level.Dmg->SetHealth(level.Dmg->DefaultHealth);
}

void Fire::TurnOff(const FireInfo& level) {
  if (level.Col) level.Col->SetEnabled(false);
  if (level.Part) level.Part->Stop();
}

}  // namespace TheGame
