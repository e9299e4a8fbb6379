/*
 * Encodes a step number into a save and decodes it again, so that a loaded file can be traced to
 * the one step that produced it. The setters and the readers derive each expected value through
 * the same helpers, so changing a helper changes both sides at once. Every field has to agree
 * before a reader reports a step, which makes a mix of two steps read as none.
 */
#include "durability/save_step.h"

#include <cmath>
#include <cstddef>

namespace Durability {
namespace {

using Languages = Orvane::ApplicationSettingsBase::Languages;

constexpr std::int32_t WeaponCount = static_cast<std::int32_t>(Engine::EnumValues<TheGame::WeaponKeys>::Values.size());
constexpr std::int32_t LanguageCount = static_cast<std::int32_t>(Engine::EnumValues<Languages>::Values.size());

TheGame::WeaponKeys WeaponOf(std::int32_t step) { return static_cast<TheGame::WeaponKeys>(step % WeaponCount); }

// The first weapon is always owned, as in the game; each other one follows a bit of the step.
bool UnlockedAt(std::int32_t step, std::size_t weapon) { return weapon == 0 || ((step >> (weapon - 1)) & 1) != 0; }

// Runs from 0.01 at step 0 to 1 at step 99, then starts again at step 100, so no step writes a
// volume of 0.
float MasterVolumeOf(std::int32_t step) { return static_cast<float>(step % 100 + 1) / 100.0f; }

Languages LanguageOf(std::int32_t step) { return static_cast<Languages>(step % LanguageCount); }

}  // namespace

void SetProgressStep(TheGame::PersistentDataStorage& progress, std::int32_t step) {
  progress.SetCoins(step);
  progress.SetCurrentLevel(step);
  progress.SetCurrentWeapon(WeaponOf(step));
  progress.ResetWeaponUnlocks();
  for (std::size_t weapon = 0; weapon < progress.WeaponUnlocks.size(); ++weapon) {
    progress.WeaponUnlocks[weapon].Unlocked = UnlockedAt(step, weapon);
  }
}

void SetSettingsStep(TheGame::ApplicationSettings& settings, std::int32_t step) {
  settings.SetMouseSensitivity(static_cast<float>(step));
  settings.SetMasterVolume(MasterVolumeOf(step));
  settings.SetLanguage(LanguageOf(step));
}

std::optional<std::int32_t> ProgressStep(const TheGame::PersistentDataStorage& progress) {
  const std::int32_t step = progress.Coins();
  // The sign is tested first because a negative step would give WeaponOf a negative remainder.
  if (step < 0 || progress.CurrentLevel() != step || progress.CurrentWeapon() != WeaponOf(step)) return std::nullopt;
  // A shorter list would otherwise pass, since the loop compares only the entries that are there.
  if (progress.WeaponUnlocks.size() != static_cast<std::size_t>(WeaponCount)) return std::nullopt;
  for (std::size_t weapon = 0; weapon < progress.WeaponUnlocks.size(); ++weapon) {
    const TheGame::WeaponUnlockInfo expected{static_cast<TheGame::WeaponKeys>(weapon), UnlockedAt(step, weapon)};
    if (progress.WeaponUnlocks[weapon] != expected) return std::nullopt;
  }
  return step;
}

std::optional<std::int32_t> SettingsStep(TheGame::ApplicationSettings& settings) {
  const float sensitivity = settings.MouseSensitivity();
  // NaN passes the first test but is unequal to its own floor, so it is refused before the cast.
  if (sensitivity < 0 || sensitivity != std::floor(sensitivity)) return std::nullopt;
  const auto step = static_cast<std::int32_t>(sensitivity);
  if (settings.MasterVolume() != MasterVolumeOf(step) || settings.Language() != LanguageOf(step)) return std::nullopt;
  return step;
}

}  // namespace Durability
