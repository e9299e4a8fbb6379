#pragma once

#include <vector>

#include "content/tower_template.h"
#include "engine/assets/json.h"

namespace Content {

/// The content file the tower plans are read from.
inline constexpr const char* TowersFileName = "towers.json";

/// Reads the "Towers" list of "towers.json". A tower the game could not build or play (a missing
/// or mistyped field, a count or time out of range, a victim on a floor that burns from the start
/// or outside the facade, a name used twice, no tower at all) throws Orvane::ContentError naming
/// the file and the key path ("towers.json: Towers[1].FloorCount …").
std::vector<TowerPlan> ReadTowerPlans(const Engine::Json& file);

}  // namespace Content
