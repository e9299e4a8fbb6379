#pragma once

#include <vector>

#include "content/tower_template.h"
#include "engine/assets/json.h"

namespace Content {

/// Reads the "Towers" list of "towers.json". A tower the game could not build or play (a missing
/// or mistyped field, a count or time out of range, a victim on a floor that burns from the start
/// or outside the facade, a name used twice) throws std::invalid_argument naming the tower and the
/// field.
std::vector<TowerPlan> ReadTowerPlans(const Engine::Json& file);

}  // namespace Content
