#pragma once

// What step N of the save loop writes, and which step a loaded file holds. The loop worker and the
// crash test share it, so that the test can tell a file the worker wrote from any other.

#include <cstdint>
#include <optional>

#include "gameplay/application_settings.h"
#include "gameplay/persistent_data_storage.h"

namespace Durability {

/// Coins and level N, weapon N mod 6, the first weapon unlocked and each other one by a bit of N
/// (so step 0 is a new player's progress).
void SetProgressStep(TheGame::PersistentDataStorage& progress, std::int32_t step);
/// Mouse sensitivity N, master volume (N mod 100 + 1) / 100 and language N mod 7.
void SetSettingsStep(TheGame::ApplicationSettings& settings, std::int32_t step);

/// The step whose values the progress holds, or nullopt when they match no single step.
std::optional<std::int32_t> ProgressStep(const TheGame::PersistentDataStorage& progress);
/// The step whose values the settings hold, or nullopt when they match no single step.
std::optional<std::int32_t> SettingsStep(TheGame::ApplicationSettings& settings);

}  // namespace Durability
