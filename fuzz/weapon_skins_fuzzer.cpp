// "weapons.json" as the game reads it: any JSON.
//
// Reading throws only Orvane::ContentError with a message. An accepted list holds each weapon
// exactly once, each shown by a known model, with damage, shot time, strength and arc in range.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "content/weapon_skin_plan.h"
#include "engine/core/enum_values.h"
#include "framework/content_reader.h"
#include "support/content_input.h"
#include "support/fuzz_require.h"

using FuzzSupport::Require;
using TheGame::WeaponKeys;

namespace {

void RequireUsable(const Content::WeaponSkinPlan& plan) {
  const auto& models = Content::WeaponModelNames;
  Require(std::find(models.begin(), models.end(), plan.Model) != models.end(), "a weapon names a known model");
  Require(plan.Damage >= 1, "a shot does damage");
  Require(std::isfinite(plan.ShotSeconds) && plan.ShotSeconds > 0.0f, "shots are a finite time apart");
  Require(std::isfinite(plan.FireStrength) && plan.FireStrength > 0.0f, "the jet has a finite strength");
  Require(plan.SegmentCount >= 2, "the jet's arc has at least two points");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = FuzzSupport::ParseContent(data, size);
  if (!json) return 0;
  std::vector<Content::WeaponSkinPlan> plans;
  try {
    plans = Content::ReadWeaponSkinPlans(*json);
  } catch (const Orvane::ContentError& error) {
    Require(*error.what() != '\0', "a refused weapons file says why");
    return 0;
  } catch (...) {
    FuzzSupport::PropertyBroken("reading weapons.json throws only Orvane::ContentError");
  }
  const auto& keys = Engine::EnumValues<WeaponKeys>::Values;
  Require(plans.size() == keys.size(), "an accepted weapons file has one entry per weapon");
  for (const WeaponKeys key : keys) {
    Require(std::count_if(plans.begin(), plans.end(),
                          [key](const Content::WeaponSkinPlan& plan) { return plan.Key == key; }) == 1,
            "each weapon appears exactly once");
  }
  for (const Content::WeaponSkinPlan& plan : plans) RequireUsable(plan);
  return 0;
}
