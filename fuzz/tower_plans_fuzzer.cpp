// "towers.json" as the game reads it: any JSON.
//
// Reading throws only Orvane::ContentError with a message. Every tower it accepts is one the
// game can build: a unique name, counts and times in their ranges, colours from 0 to 1, victims
// on floors that do not burn from the start and inside the facade.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "content/tower_plans.h"
#include "framework/content_reader.h"
#include "support/content_input.h"
#include "support/fuzz_require.h"

using FuzzSupport::Require;

namespace {

void RequireBuildable(const Content::TowerPlan& plan) {
  Require(!plan.Name.empty(), "a tower has a name");
  Require(plan.FloorCount >= 2 && plan.FloorCount <= 40, "a tower has 2 to 40 floors");
  Require(plan.PointsPerFloor >= 1 && plan.PointsPerFloor <= 16, "a floor has 1 to 16 fire points");
  Require(plan.LastActivatedFloor >= 0 && plan.LastActivatedFloor <= plan.FloorCount - 2,
          "at least the top floor does not burn from the start");
  for (const float value : {plan.FloorHeight, plan.Width, plan.PlaceProbability, plan.MinTimeToActivate,
                            plan.AddTimePerPoint, plan.FireHealth, plan.FireGrowthSeconds}) {
    Require(std::isfinite(value) && value >= 0.0f, "sizes, chances and times are finite and not negative");
  }
  Require(plan.FireHealth > 0.0f && plan.FireGrowthSeconds > 0.0f, "fire has health and grows");
  Require(FuzzSupport::IsUnitColor(plan.WallColor) && FuzzSupport::IsUnitColor(plan.TrimColor) &&
              FuzzSupport::IsUnitColor(plan.GlassColor),
          "colour components are from 0 to 1");
  for (const Content::VictimPlacement& victim : plan.Victims) {
    Require(victim.Floor > plan.LastActivatedFloor && victim.Floor < plan.FloorCount,
            "victims wait on floors that do not burn from the start");
    Require(victim.Bay >= 0 && victim.Bay < plan.PointsPerFloor, "victims wait at a window of the facade");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = FuzzSupport::ParseContent(data, size);
  if (!json) return 0;
  std::vector<Content::TowerPlan> plans;
  try {
    plans = Content::ReadTowerPlans(*json);
  } catch (const Orvane::ContentError& error) {
    Require(*error.what() != '\0', "a refused towers file says why");
    return 0;
  } catch (...) {
    FuzzSupport::PropertyBroken("reading towers.json throws only Orvane::ContentError");
  }
  Require(!plans.empty(), "an accepted towers file has a tower");
  std::set<std::string> names;
  for (const Content::TowerPlan& plan : plans) {
    RequireBuildable(plan);
    Require(names.insert(plan.Name).second, "tower names are unique");
  }
  return 0;
}
