/*
 * Adds one game value to the framework's settings by extending its write, check and read hooks.
 * Each override calls the base first, then handles its own key. A further value needs a line in
 * all three hooks, or it would be lost between a save and a load.
 */
#include "gameplay/application_settings.h"

#include "framework/stored_values.h"

namespace TheGame {

ApplicationSettings* ApplicationSettings::Instance() {
  // The cast is made on a pointer, so another settings type gives null; a reference cast would
  // throw.
  return dynamic_cast<ApplicationSettings*>(&ApplicationSettingsBase::Instance());
}

float ApplicationSettings::DemoProperty() {
  // Loading comes before the read, so the first caller does not get the value from before the
  // load.
  EnsureLoaded();
  return _demoProperty;
}

void ApplicationSettings::SetDemoProperty(float value) { Change(_demoProperty, value, OnDemoPropertyChange); }

void ApplicationSettings::WriteStoredValues(Engine::Json& json) const {
  ApplicationSettingsBase::WriteStoredValues(json);
  json["_demoProperty"] = _demoProperty;
}

std::optional<std::string> ApplicationSettings::CheckStoredValues(const Engine::Json& json,
                                                                  Orvane::StoredValues::Range range) const {
  // The first problem found is returned, so the game's key is checked only when the framework's
  // keys pass.
  if (auto problem = ApplicationSettingsBase::CheckStoredValues(json, range)) return problem;
  return Orvane::StoredValues::CheckFloat(json, "_demoProperty", range);
}

void ApplicationSettings::ReadStoredValues(const Engine::Json& json) {
  ApplicationSettingsBase::ReadStoredValues(json);
  Orvane::StoredValues::Read(json, "_demoProperty", _demoProperty);
}

}  // namespace TheGame
