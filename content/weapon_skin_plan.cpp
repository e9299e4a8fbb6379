#include "content/weapon_skin_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Content {
namespace {

constexpr std::size_t KeyCount = WeaponModelNames.size();

/// Reads the fields of one entry; every fault names the entry and the field.
class EntryReader {
 public:
  EntryReader(const Engine::Json& entry, std::size_t index) : _entry(entry), _label("entry " + std::to_string(index)) {
    if (!entry.is_object()) Fail("", "must be an object of fields, not " + entry.dump());
  }

  /// From now on the entry is named by its display name too.
  void NameAs(const std::string& name) { _label += " (\"" + name + "\")"; }

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    const std::string where = field.empty() ? "" : ", field \"" + field + "\"";
    throw std::invalid_argument("Weapons " + _label + where + ": " + problem + ".");
  }

  std::string Text(const char* field) const {
    const Engine::Json& value = Field(field);
    if (!value.is_string()) Fail(field, "must be a text, not " + value.dump());
    std::string text = value.get<std::string>();
    if (text.empty()) Fail(field, "must not be empty");
    return text;
  }

  /// A whole number from `minimum` to `maximum`.
  int WholeNumber(const char* field, int minimum, int maximum = std::numeric_limits<int>::max()) const {
    const Engine::Json& value = Field(field);
    if (!value.is_number_integer()) Fail(field, "must be a whole number, not " + value.dump());
    const auto number = value.get<std::int64_t>();
    if (number < minimum || number > maximum) {
      const std::string range = maximum == std::numeric_limits<int>::max()
                                    ? "of at least " + std::to_string(minimum)
                                    : "from " + std::to_string(minimum) + " to " + std::to_string(maximum);
      Fail(field, "must be " + range + ", not " + value.dump());
    }
    return static_cast<int>(number);
  }

  float PositiveNumber(const char* field) const {
    const Engine::Json& value = Field(field);
    if (!value.is_number()) Fail(field, "must be a number, not " + value.dump());
    const float number = value.get<float>();
    if (!std::isfinite(number) || number <= 0) Fail(field, "must be more than 0, not " + value.dump());
    return number;
  }

  Engine::Color Colour(const char* field) const {
    const Engine::Json& value = Field(field);
    const auto isChannel = [](const Engine::Json& channel) {
      return channel.is_number() && channel.get<float>() >= 0 && channel.get<float>() <= 1;
    };
    if (!value.is_array() || value.size() != 4 || !std::all_of(value.begin(), value.end(), isChannel)) {
      Fail(field, "must be a colour [r, g, b, a] of four numbers from 0 to 1, not " + value.dump());
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
  }

 private:
  const Engine::Json& Field(const char* field) const {
    const auto found = _entry.find(field);
    if (found == _entry.end()) Fail(field, "is missing");
    return *found;
  }

  const Engine::Json& _entry;
  std::string _label;
};

WeaponSkinPlan ReadPlan(EntryReader& reader) {
  WeaponSkinPlan plan;
  plan.Name = reader.Text("Name");
  reader.NameAs(plan.Name);
  plan.Key = static_cast<TheGame::WeaponKeys>(reader.WholeNumber("Key", 0, static_cast<int>(KeyCount) - 1));
  plan.Model = reader.Text("Model");
  if (std::find(WeaponModelNames.begin(), WeaponModelNames.end(), plan.Model) == WeaponModelNames.end()) {
    std::string known;
    for (const std::string_view name : WeaponModelNames) known += (known.empty() ? "" : ", ") + std::string(name);
    reader.Fail("Model", "\"" + plan.Model + "\" is not a weapon model; the models are " + known);
  }
  plan.Body = reader.Colour("Body");
  plan.Trim = reader.Colour("Trim");
  plan.Damage = reader.WholeNumber("Damage", 1);
  plan.ShotSeconds = reader.PositiveNumber("ShotSeconds");
  plan.FireStrength = reader.PositiveNumber("FireStrength");
  plan.SegmentCount = reader.WholeNumber("SegmentCount", 2);
  plan.Description = reader.Text("Description");
  return plan;
}

}  // namespace

std::vector<WeaponSkinPlan> ReadWeaponSkinPlans(const Engine::Json& list) {
  if (!list.is_array())
    throw std::invalid_argument("Weapons: the list must be an array of entries, not " + list.dump());
  std::vector<WeaponSkinPlan> plans;
  std::array<std::optional<std::size_t>, KeyCount> entryOfKey;
  for (std::size_t index = 0; index < list.size(); ++index) {
    EntryReader reader(list[index], index);
    WeaponSkinPlan plan = ReadPlan(reader);
    std::optional<std::size_t>& owner = entryOfKey[static_cast<std::size_t>(plan.Key)];
    if (owner) {
      reader.Fail(
          "Key", std::to_string(static_cast<int>(plan.Key)) + " is already the key of entry " + std::to_string(*owner));
    }
    owner = index;
    plans.push_back(std::move(plan));
  }
  for (std::size_t key = 0; key < KeyCount; ++key) {
    if (!entryOfKey[key]) {
      throw std::invalid_argument("Weapons: no entry has the key " + std::to_string(key) + "; each of the keys 0 to " +
                                  std::to_string(KeyCount - 1) + " needs exactly one.");
    }
  }
  return plans;
}

}  // namespace Content
