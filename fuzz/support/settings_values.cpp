/*
 * Exposes the stored settings as JSON and checks them in that form. StoredValues goes through the
 * same writing hook as the asset's own classes, so targets can compare whole assets with one
 * equality test. GiveDistinctValues prepares an asset before a load, and RequireUsableSettings
 * judges the result.
 */
#include "support/settings_values.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enum_values.h"
#include "framework/input_type.h"
#include "support/fuzz_require.h"

namespace FuzzSupport {
namespace {

template <class E>
bool IsListed(const Engine::Json& value) {
  // Rejects fractions, text and booleans before the conversion below, so 1.0 is refused even where
  // 1 is a listed value.
  if (!value.is_number_integer()) return false;
  const auto& values = Engine::EnumValues<E>::Values;
  return std::find(values.begin(), values.end(), static_cast<E>(value.get<std::int32_t>())) != values.end();
}

}  // namespace

Engine::Json InspectedSettings::StoredValues() const {
  Engine::Json values = Engine::Json::object();
  // The call is virtual and reaches the game's override, so the object holds the framework's keys
  // and _demoProperty.
  WriteStoredValues(values);
  return values;
}

void GiveDistinctValues(Orvane::ApplicationSettingsBase& settings) {
  settings.SetCurrentInputType(Orvane::InputType::Controller);
  settings.SetMouseSensitivity(2.5f);
  // The sensitivity is negative on purpose: RequireUsableSettings asks only that it be finite, not
  // that it be positive.
  settings.SetControllerSensitivity(-0.75f);
  settings.SetMasterVolume(0.25f);
  settings.SetMusicVolume(0.5f);
  settings.SetSfxVolume(0.75f);
  settings.SetVoiceVolume(1.0f);
  settings.SetShowFps(false);
  settings.SetAnimMenus(false);
  settings.SetPostProcessing(false);
  settings.SetLanguage(Orvane::Localization::Languages::DE);
}

void RequireUsableSettings(const Engine::Json& values) {
  Require(IsListed<Orvane::InputType>(values["_currentInputType"]), "the input type is a listed value");
  Require(IsListed<Orvane::Localization::Languages>(values["_language"]), "the language is a listed value");
  for (const char* key : {"_mouseSensitivity", "_controllerSensitivity", "_masterVolume", "_musicVolume", "_sfxVolume",
                          "_voiceVolume", "_demoProperty"}) {
    // The type test must come first, because get<float> throws on a value that is not a number.
    Require(values[key].is_number() && std::isfinite(values[key].get<float>()), "sensitivities and volumes are finite");
  }
  Require(values["_appID"].is_string(), "the installation identifier is text");
}

}  // namespace FuzzSupport
