#include "content/tower_plans.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/number_format.h"

namespace Content {
namespace {

/// Reads the fields of one tower entry, each checked for presence, type and range.
class TowerEntry {
 public:
  TowerEntry(const Engine::Json& entry, std::size_t index)
      : _entry(entry), _label("tower " + std::to_string(index + 1)) {
    if (!entry.is_object()) Fail("is not an object");
    _label = "tower '" + String("Name") + "'";
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::invalid_argument("towers.json: " + _label + " " + problem + ".");
  }

  const Engine::Json& Field(const char* name) const {
    const auto found = _entry.find(name);
    if (found == _entry.end()) Fail(std::string("has no \"") + name + "\"");
    return *found;
  }

  std::string String(const char* name) const {
    const Engine::Json& value = Field(name);
    if (!value.is_string() || value.get<std::string>().empty()) Fail(std::string("needs a text for \"") + name + "\"");
    return value.get<std::string>();
  }

  int Int(const char* name, int min, int max) const {
    const Engine::Json& value = Field(name);
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max) {
      Fail(std::string("needs a whole number from ") + std::to_string(min) + " to " + std::to_string(max) + " for \"" +
           name + "\"");
    }
    return value.get<int>();
  }

  float Float(const char* name, float min, float max) const {
    const Engine::Json& value = Field(name);
    if (!value.is_number() || !(value.get<float>() >= min && value.get<float>() <= max)) {
      Fail(std::string("needs a number from ") + Engine::FormatNumber(min) + " to " + Engine::FormatNumber(max) +
           " for \"" + name + "\"");
    }
    return value.get<float>();
  }

  Engine::Color Color(const char* name) const {
    const Engine::Json& value = Field(name);
    const bool channels = value.is_array() && value.size() == 4;
    if (!channels || !std::all_of(value.begin(), value.end(), [](const Engine::Json& c) {
          return c.is_number() && c.get<float>() >= 0 && c.get<float>() <= 1;
        })) {
      Fail(std::string("needs four numbers from 0 to 1 (red, green, blue, alpha) for \"") + name + "\"");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
  }

  std::vector<VictimPlacement> Victims(const TowerPlan& plan) const {
    const Engine::Json& list = Field("Victims");
    if (!list.is_array()) Fail("needs a list for \"Victims\"");
    std::vector<VictimPlacement> victims;
    for (const Engine::Json& place : list) {
      const bool valid = place.is_object() && place.contains("Floor") && place.contains("Bay") &&
                         place["Floor"].is_number_integer() && place["Bay"].is_number_integer();
      if (!valid) Fail("has a victim without a whole-number \"Floor\" and \"Bay\"");
      const VictimPlacement victim{place["Floor"].get<int>(), place["Bay"].get<int>()};
      // A victim on a floor that burns from the start would be lost before play begins.
      if (victim.Floor <= plan.LastActivatedFloor || victim.Floor >= plan.FloorCount) {
        Fail("has a victim on floor " + std::to_string(victim.Floor) + ", which is not between the first floor above " +
             "the burning ones (" + std::to_string(plan.LastActivatedFloor + 1) + ") and the top (" +
             std::to_string(plan.FloorCount - 1) + ")");
      }
      if (victim.Bay < 0 || victim.Bay >= plan.PointsPerFloor) {
        Fail("has a victim at bay " + std::to_string(victim.Bay) + ", outside its " +
             std::to_string(plan.PointsPerFloor) + " bays");
      }
      victims.push_back(victim);
    }
    return victims;
  }

 private:
  const Engine::Json& _entry;
  std::string _label;
};

TowerPlan ReadTower(const TowerEntry& entry) {
  TowerPlan plan;
  plan.Name = entry.String("Name");
  plan.Style = entry.String("Style");
  plan.FloorCount = entry.Int("FloorCount", 2, 40);
  plan.PointsPerFloor = entry.Int("PointsPerFloor", 1, 16);
  plan.FloorHeight = entry.Float("FloorHeight", 2.5f, 6.0f);
  plan.Width = entry.Float("Width", 4.0f, 40.0f);
  plan.LastActivatedFloor = entry.Int("LastActivatedFloor", 0, plan.FloorCount - 2);
  plan.PlaceProbability = entry.Float("PlaceProbability", 0.0f, 1.0f);
  plan.MinTimeToActivate = entry.Float("MinTimeToActivate", 1.0f, 600.0f);
  plan.AddTimePerPoint = entry.Float("AddTimePerPoint", 0.0f, 60.0f);
  plan.FireHealth = entry.Float("FireHealth", 0.1f, 20.0f);
  plan.FireGrowthSeconds = entry.Float("FireGrowthSeconds", 0.5f, 600.0f);
  plan.WallColor = entry.Color("WallColor");
  plan.TrimColor = entry.Color("TrimColor");
  plan.GlassColor = entry.Color("GlassColor");
  plan.Victims = entry.Victims(plan);
  return plan;
}

}  // namespace

std::vector<TowerPlan> ReadTowerPlans(const Engine::Json& file) {
  if (!file.is_object() || !file.contains("Towers") || !file["Towers"].is_array()) {
    throw std::invalid_argument("towers.json: needs a \"Towers\" list.");
  }
  std::vector<TowerPlan> plans;
  std::set<std::string> names;
  const Engine::Json& list = file["Towers"];
  for (std::size_t index = 0; index < list.size(); ++index) {
    const TowerEntry entry(list[index], index);
    TowerPlan plan = ReadTower(entry);
    if (!names.insert(plan.Name).second) entry.Fail("is listed twice");
    plans.push_back(std::move(plan));
  }
  if (plans.empty()) throw std::invalid_argument("towers.json: the \"Towers\" list is empty.");
  return plans;
}

}  // namespace Content
