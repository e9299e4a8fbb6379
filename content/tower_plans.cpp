/*
 * Turns the parsed tower list into checked TowerPlan values. Each entry is read field by field,
 * and the limits of some fields depend on earlier ones, so the reading order is part of the
 * checking. A bad value throws, and then no list is returned.
 */
#include "content/tower_plans.h"

#include <set>
#include <string>

#include "framework/content_reader.h"

namespace Content {
namespace {

// Takes its limits from the plan, so the floor and point counts must be read first. Four floors
// with only floor 0 burning allow victims on floors 1 to 3.
std::vector<VictimPlacement> ReadVictims(const Orvane::ContentReader& list, const TowerPlan& plan) {
  std::vector<VictimPlacement> victims;
  for (const Orvane::ContentReader& place : list.Items()) {
    // A victim on a floor that burns from the start would be lost before play begins.
    const VictimPlacement victim{place.Field("Floor").WholeNumber(plan.LastActivatedFloor + 1, plan.FloorCount - 1),
                                 place.Field("Bay").WholeNumber(0, plan.PointsPerFloor - 1)};
    victims.push_back(victim);
  }
  return victims;
}

TowerPlan ReadTower(const Orvane::ContentReader& entry) {
  TowerPlan plan;
  plan.Name = entry.Field("Name").Text();
  plan.Style = entry.Field("Style").Text();
  plan.FloorCount = entry.Field("FloorCount").WholeNumber(2, 40);
  plan.PointsPerFloor = entry.Field("PointsPerFloor").WholeNumber(1, 16);
  plan.FloorHeight = entry.Field("FloorHeight").Number(2.5f, 6.0f);
  plan.Width = entry.Field("Width").Number(4.0f, 40.0f);
  // Keeps at least the top floor unlit at the start; a tower of two floors can only have 0 here.
  // This also leaves ReadVictims a floor to allow.
  plan.LastActivatedFloor = entry.Field("LastActivatedFloor").WholeNumber(0, plan.FloorCount - 2);
  plan.PlaceProbability = entry.Field("PlaceProbability").Number(0.0f, 1.0f);
  plan.MinTimeToActivate = entry.Field("MinTimeToActivate").Number(1.0f, 600.0f);
  plan.AddTimePerPoint = entry.Field("AddTimePerPoint").Number(0.0f, 60.0f);
  plan.FireHealth = entry.Field("FireHealth").Number(0.1f, 20.0f);
  plan.FireGrowthSeconds = entry.Field("FireGrowthSeconds").Number(0.5f, 600.0f);
  plan.WallColor = entry.Field("WallColor").Colour();
  plan.TrimColor = entry.Field("TrimColor").Colour();
  plan.GlassColor = entry.Field("GlassColor").Colour();
  plan.Victims = ReadVictims(entry.Field("Victims"), plan);
  return plan;
}

}  // namespace

std::vector<TowerPlan> ReadTowerPlans(const Engine::Json& file) {
  std::vector<TowerPlan> plans;
  std::set<std::string> names;
  for (const Orvane::ContentReader& entry : Orvane::ContentReader(file, TowersFileName).Field("Towers").Items(1)) {
    TowerPlan plan = ReadTower(entry);
    // Names must differ because templates and shared materials are stored under them.
    if (!names.insert(plan.Name).second) entry.Field("Name").Fail("repeats the tower \"" + plan.Name + "\"");
    plans.push_back(std::move(plan));
  }
  return plans;
}

}  // namespace Content
