#include "app/autoplay_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/ui/menu_names.h"
#include "engine/assets/object_search.h"
#include "engine/core/log.h"
#include "engine/input/input_sources.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/fire.h"
#include "gameplay/game_data_library.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/placeable.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/victim.h"

namespace App {
namespace {

using Status = TheGame::GameplayManager::GameplayStatus;

/// How far one frame drags per world unit the jet misses by, and the most it drags.
constexpr float DragPixelsPerUnit = 5.0f;
constexpr float MaxDragPixels = 18.0f;
/// Frames between a new target and the first drag towards it.
constexpr int ReactionFrames = 8;
/// Seconds between an outcome and the first press on its result screen.
constexpr float LookAtOutcomeSeconds = 3.0f;

Engine::Vector2 ScreenSize() {
  const Engine::Vector2Int size = Engine::Platform::ScreenSize();
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

/// How far the jet passes from `target` where it crosses the target's depth: right (+x) and above
/// (+y) of it are negative. A jet that stops on something just before that depth (the fire's own
/// hit box) is judged where it stops; one that falls short of it counts as far too low.
Engine::Vector2 MissAtDepth(const std::vector<Engine::Vector3>& arc, Engine::Vector3 target) {
  constexpr float NearDepth = 2.5f;
  for (std::size_t i = 1; i < arc.size(); ++i) {
    const Engine::Vector3 a = arc[i - 1];
    const Engine::Vector3 b = arc[i];
    if ((a.z - target.z) * (b.z - target.z) > 0 || a.z == b.z) continue;
    const float t = (target.z - a.z) / (b.z - a.z);
    return {target.x - (a.x + (b.x - a.x) * t), target.y - (a.y + (b.y - a.y) * t)};
  }
  const Engine::Vector3 end = arc.back();
  if (std::abs(end.z - target.z) < NearDepth) return {target.x - end.x, target.y - end.y};
  return {target.x - end.x, std::max(target.y - end.y, 0.0f) + 10.0f};
}

/// Where the current level of a fire can be hit.
Engine::Vector3 HitCentre(const TheGame::Fire& fire) {
  const auto level = static_cast<std::size_t>(std::max(0, fire.CurrentLevel()));
  if (level < fire.FireLevels.size() && fire.FireLevels[level].Col) {
    return fire.FireLevels[level].Col->GetTransform().Position();
  }
  return fire.GetTransform().Position();
}

bool TitleMenuOpen() {
  const auto open = Orvane::UI::MenuBase2::OpenedMenus();
  return std::any_of(open.begin(), open.end(), [](const Orvane::UI::MenuBase2* menu) {
    return menu->GetSceneObject().Name() == Content::MenuNames::Main;
  });
}

int SavedPeople() {
  int saved = 0;
  for (const TheGame::Victim* victim : Engine::FindObjectsOfTypeInScenes<TheGame::Victim>()) {
    saved += victim->IsRagdoll() ? 0 : 1;
  }
  return saved;
}

}  // namespace

void AutoplayPilot::BeforeFrame() {
  ++_frame;
  TheGame::GameplayManager* gameplay = TheGame::GameplayManager::Instance();
  if (gameplay == nullptr) return;
  if (gameplay != _gameplay.Get()) {
    _gameplay = gameplay;
    OnNewLevel();
  }
  ++_levelFrame;
  if (TitleMenuOpen()) {
    PlayFromTheTitleMenu();
    return;
  }
  if (gameplay->IsGameplayPaused()) {
    // Something paused the game (the window lost focus): resume, as a player coming back would.
    if (_levelFrame % 30 == 0) Engine::InputSources::PressKey(Engine::KeyCode::Escape);
    if (_levelFrame % 30 == 1) Engine::InputSources::ReleaseKey(Engine::KeyCode::Escape);
    return;
  }
  switch (gameplay->GameStatus()) {
    case Status::WaitingForStart:
      Start();
      break;
    case Status::Playing:
      Aim();
      break;
    case Status::Victory:
    case Status::Defeat:
      ReleaseMouse();
      ReportOutcome(gameplay->GameStatus() == Status::Victory);
      PressReturnEverySecond();
      break;
  }
}

void AutoplayPilot::OnNewLevel() {
  // What the pilot watches stays for the whole level: the fires are placed when the level is built.
  const auto jets = Engine::FindObjectsOfTypeInScenes<TheGame::Shooting::TrajectorySimulation>();
  _jet = jets.empty() ? nullptr : jets.front();
  _fires.clear();
  for (TheGame::Fire* fire : Engine::FindObjectsOfTypeInScenes<TheGame::Fire>()) _fires.emplace_back(fire);
  _levelFrame = 0;
  _reported = false;
  _hand = Hand::Up;
  _lastReturn = -10;
  Engine::InputSources::ReleaseKey(Engine::KeyCode::Return);
}

void AutoplayPilot::PlayFromTheTitleMenu() {
  // A short look at the menu, then Return presses Play, which has the focus.
  if (_levelFrame == 30) Engine::InputSources::PressKey(Engine::KeyCode::Return);
  if (_levelFrame == 32) Engine::InputSources::ReleaseKey(Engine::KeyCode::Return);
}

void AutoplayPilot::Start() {
  // A short look at the prompt, then a click on the screen.
  if (_levelFrame == 30) PressAtRest();
  if (_levelFrame == 32) ReleaseMouse();
  _playStart = Engine::Time::Seconds();
}

void AutoplayPilot::Aim() {
  const TheGame::Shooting::TrajectorySimulation* jet = _jet.Get();
  if (jet == nullptr || jet->Segments().empty()) return;
  TheGame::Fire* target = ChooseTarget(jet->Segments().back());
  if (target == nullptr) {
    ReleaseMouse();
    return;
  }
  // A moment to see which fire is next before moving on, as a player needs.
  if (target != _target.Get()) {
    _target = target;
    _steadyFrames = ReactionFrames;
  }
  if (_steadyFrames > 0) {
    --_steadyFrames;
    return;
  }
  if (_hand == Hand::Up) {
    PressAtRest();
    return;
  }
  // A drag right turns the jet right and a drag up raises it: correct the miss where the jet
  // crosses the fire's depth.
  const Engine::Vector3 aim = HitCentre(*target);
  const Engine::Vector2 miss = MissAtDepth(jet->Segments(), aim);
  const Engine::Vector2 drag{std::clamp(miss.x * DragPixelsPerUnit, -MaxDragPixels, MaxDragPixels),
                             std::clamp(miss.y * DragPixelsPerUnit, -MaxDragPixels, MaxDragPixels)};
  const Engine::Vector2 next = _mouse + drag;
  const Engine::Vector2 screen = ScreenSize();
  // Keep the drag on the aiming field: off the HUD, the fire button and the screen's edges.
  const bool onField =
      next.x > screen.x * 0.12f && next.x < screen.x * 0.72f && next.y > screen.y * 0.15f && next.y < screen.y * 0.8f;
  if (!onField) {
    ReleaseMouse();
    return;
  }
  _mouse = next;
  Engine::InputSources::MoveMouse(_mouse);
}

TheGame::Fire* AutoplayPilot::ChooseTarget(Engine::Vector3 jetEnd) const {
  TheGame::Fire* best = nullptr;
  float bestScore = 0;
  for (const Engine::Ref<TheGame::Fire>& fire : _fires) {
    if (!fire) continue;
    const TheGame::Placeable* placeable = fire->PlaceableRef();
    if (placeable == nullptr || !placeable->IsActive()) continue;
    // Height is the threat: the fire nearest the top floor first, then the stronger one, then the
    // one the jet is nearest to.
    const Engine::Vector3 at = HitCentre(*fire);
    const float distance = std::hypot(at.x - jetEnd.x, at.y - jetEnd.y);
    const float score = at.y * 100.0f + static_cast<float>(fire->CurrentLevel()) * 10.0f - distance * 0.1f;
    if (best == nullptr || score > bestScore) {
      best = fire.Get();
      bestScore = score;
    }
  }
  return best;
}

void AutoplayPilot::PressAtRest() {
  const Engine::Vector2 screen = ScreenSize();
  _mouse = {screen.x * 0.42f, screen.y * 0.47f};
  Engine::InputSources::MoveMouse(_mouse);
  Engine::InputSources::PressMouseButton(0);
  _hand = Hand::Down;
}

void AutoplayPilot::ReleaseMouse() {
  if (_hand == Hand::Up) return;
  Engine::InputSources::ReleaseMouseButton(0);
  _hand = Hand::Up;
}

void AutoplayPilot::PressReturnEverySecond() {
  const float now = Engine::Time::UnscaledSeconds();
  // A look at the outcome first, as a player takes: the result screen shows a moment after it.
  if (now - _outcomeSeconds < LookAtOutcomeSeconds) return;
  if (now - _lastReturn < 1.0f) {
    Engine::InputSources::ReleaseKey(Engine::KeyCode::Return);
    return;
  }
  // Return presses the result screen's focused button.
  Engine::InputSources::PressKey(Engine::KeyCode::Return);
  _lastReturn = now;
}

void AutoplayPilot::ReportOutcome(bool won) {
  if (_reported) return;
  _reported = true;
  _outcomeSeconds = Engine::Time::UnscaledSeconds();
  (won ? _won : _lost) += 1;
  const TheGame::PersistentDataStorage& progress = TheGame::PersistentDataStorage::Instance();
  const int level = progress.CurrentLevel();
  const auto& levels = TheGame::GameDataLibrary::Instance().Levels;
  const int gain = won && level >= 0 && level < static_cast<int>(levels.size()) ? levels[level].CoinsGain : 0;
  const int people = static_cast<int>(Engine::FindObjectsOfTypeInScenes<TheGame::Victim>().size());
  const float seconds = Engine::Time::Seconds() - _playStart;
  char duration[32];
  std::snprintf(duration, sizeof duration, "%.1f", seconds);
  Engine::Log::Info("Level " + std::to_string(level + 1) + (won ? " won" : " lost") + " in " + duration + " s: +" +
                    std::to_string(gain) + " coins (" + std::to_string(progress.Coins() + gain) + " in all), " +
                    std::to_string(SavedPeople()) + " of " + std::to_string(people) + " people saved.");
}

}  // namespace App
