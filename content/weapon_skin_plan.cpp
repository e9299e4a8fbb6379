/*
 * Turns the parsed weapon list into plans, or fails at the first entry that breaks a rule.
 * ReadPlan checks each entry alone; ReadWeaponSkinPlans then checks the keys across entries. The
 * plans come back in file order, not key order.
 */
#include "content/weapon_skin_plan.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/content_reader.h"

namespace Content {
namespace {

// Six model names give keys 0 to 5, so adding a name also demands one more entry in the list.
constexpr std::int64_t KeyCount = WeaponModelNames.size();
// Bounds a playable weapon stays within: a jet that fires, reaches and stays drawable.
constexpr float MinShotSeconds = 0.01f;
constexpr float MaxShotSeconds = 10.0f;
constexpr float MinFireStrength = 1.0f;
constexpr float MaxFireStrength = 10000.0f;
constexpr std::int64_t MaxSegmentCount = 1000;

WeaponSkinPlan ReadPlan(const Orvane::ContentReader& entry) {
  WeaponSkinPlan plan;
  plan.Name = entry.Field("Name").Text();
  // The range check must come before the cast: the key later indexes entryOfKey, which has only
  // KeyCount slots.
  plan.Key = static_cast<TheGame::WeaponKeys>(entry.Field("Key").WholeNumber(0, KeyCount - 1));
  const Orvane::ContentReader model = entry.Field("Model");
  plan.Model = model.Text();
  if (std::find(WeaponModelNames.begin(), WeaponModelNames.end(), plan.Model) == WeaponModelNames.end()) {
    std::string known;
    for (const std::string_view name : WeaponModelNames) known += (known.empty() ? "" : ", ") + std::string(name);
    model.Fail("must be one of " + known + ", not \"" + plan.Model + "\"");
  }
  plan.Body = entry.Field("Body").Colour();
  plan.Trim = entry.Field("Trim").Colour();
  plan.Damage = entry.Field("Damage").WholeNumber(1);
  plan.ShotSeconds = entry.Field("ShotSeconds").Number(MinShotSeconds, MaxShotSeconds);
  plan.FireStrength = entry.Field("FireStrength").Number(MinFireStrength, MaxFireStrength);
  plan.SegmentCount = entry.Field("SegmentCount").WholeNumber(2, MaxSegmentCount);
  plan.Description = entry.Field("Description").Text();
  return plan;
}

}  // namespace

std::vector<WeaponSkinPlan> ReadWeaponSkinPlans(const Engine::Json& list) {
  const Orvane::ContentReader file(list, WeaponsFileName);
  std::vector<WeaponSkinPlan> plans;
  std::array<std::optional<std::size_t>, KeyCount> entryOfKey;
  const std::vector<Orvane::ContentReader> entries = file.Items();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    WeaponSkinPlan plan = ReadPlan(entries[index]);
    std::optional<std::size_t>& owner = entryOfKey[static_cast<std::size_t>(plan.Key)];
    // If entries 0 and 3 both have key 2, the failure is reported on the Key of entry 3 and names
    // [0].
    if (owner) entries[index].Field("Key").Fail("repeats the key of [" + std::to_string(*owner) + "]");
    owner = index;
    plans.push_back(std::move(plan));
  }
  // Keys are in range and unique by now, so only gaps are left to find; an empty list fails at key
  // 0.
  for (std::size_t key = 0; key < KeyCount; ++key) {
    if (!entryOfKey[key]) {
      file.Fail("has no entry with the Key " + std::to_string(key) + "; each of the keys 0 to " +
                std::to_string(KeyCount - 1) + " needs exactly one");
    }
  }
  return plans;
}

}  // namespace Content
