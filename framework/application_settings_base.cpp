/*
 * Keeps the player's settings in memory and mirrors them in one file. The getter of each setting
 * goes through EnsureLoaded, while setters go through Change or ChangeVolume, which store a
 * differing value and then tell its listeners. Setting a value does not write the file; that takes
 * a call to SaveToFile. Saving and loading meet in WriteStoredValues, CheckStoredValues and
 * ReadStoredValues, which must agree on keys and types, and the check has to pass before any value
 * is read.
 */
#include "framework/application_settings_base.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/unicode_text.h"
#include "engine/platform/platform.h"
#include "framework/exceptions.h"
#include "framework/save_file.h"
#include "framework/single_data_asset.h"
#include "framework/stored_values.h"

namespace Orvane {

ApplicationSettingsBase& ApplicationSettingsBase::Instance() {
  return SingleDataAsset<ApplicationSettingsBase>(Exceptions::ApplicationSettingsNotSingle);
}

std::filesystem::path ApplicationSettingsBase::FileFullPath() const {
  return Engine::Platform::DataFolder() / FileName;
}

// Asks about the file itself on each call, not about _isLoaded, so it can change during a run once
// a save has created the file.
bool ApplicationSettingsBase::FirstLoad() const { return !SaveFile::Exists(FileFullPath()); }

void ApplicationSettingsBase::EnsureLoaded() {
  // A failed load leaves _isLoaded false, so without a usable file each getter call tries the file
  // again and then returns the value in memory.
  if (!_isLoaded) LoadFromFile();
}

const std::string& ApplicationSettingsBase::AppID() {
  EnsureLoaded();
  return _appID;
}

InputType ApplicationSettingsBase::CurrentInputType() {
  EnsureLoaded();
  return _currentInputType;
}

void ApplicationSettingsBase::SetCurrentInputType(InputType value) {
  // No load happens here, so before the first one the old value given to listeners is the one in
  // memory, and a later load replaces the new value if the file has its key.
  Change(_currentInputType, value, OnCurrentInputTypeChange);
}

float ApplicationSettingsBase::MouseSensitivity() {
  EnsureLoaded();
  return _mouseSensitivity;
}

void ApplicationSettingsBase::SetMouseSensitivity(float value) {
  Change(_mouseSensitivity, value, OnMouseSensitivityChange);
}

float ApplicationSettingsBase::ControllerSensitivity() {
  EnsureLoaded();
  return _controllerSensitivity;
}

void ApplicationSettingsBase::SetControllerSensitivity(float value) {
  Change(_controllerSensitivity, value, OnControllerSensitivityChange);
}

float ApplicationSettingsBase::MasterVolume() {
  EnsureLoaded();
  return _masterVolume;
}

void ApplicationSettingsBase::SetMasterVolume(float value) { ChangeVolume(_masterVolume, value, OnMasterVolumeChange); }

float ApplicationSettingsBase::MusicVolume() {
  EnsureLoaded();
  return _musicVolume;
}

void ApplicationSettingsBase::SetMusicVolume(float value) { ChangeVolume(_musicVolume, value, OnMusicVolumeChange); }

float ApplicationSettingsBase::SfxVolume() {
  EnsureLoaded();
  return _sfxVolume;
}

void ApplicationSettingsBase::SetSfxVolume(float value) { ChangeVolume(_sfxVolume, value, OnSfxVolumeChange); }

float ApplicationSettingsBase::VoiceVolume() {
  EnsureLoaded();
  return _voiceVolume;
}

void ApplicationSettingsBase::SetVoiceVolume(float value) { ChangeVolume(_voiceVolume, value, OnVoiceVolumeChange); }

bool ApplicationSettingsBase::ShowFps() {
  EnsureLoaded();
  return _showFps;
}

void ApplicationSettingsBase::SetShowFps(bool value) { Change(_showFps, value, OnShowFpsChange); }

bool ApplicationSettingsBase::AnimMenus() {
  EnsureLoaded();
  return _animMenus;
}

void ApplicationSettingsBase::SetAnimMenus(bool value) { Change(_animMenus, value, OnAnimMenusChange); }

bool ApplicationSettingsBase::PostProcessing() {
  EnsureLoaded();
  return _postProcessing;
}

void ApplicationSettingsBase::SetPostProcessing(bool value) { Change(_postProcessing, value, OnPostProcessingChange); }

Localization::Languages ApplicationSettingsBase::Language() {
  EnsureLoaded();
  return _language;
}

void ApplicationSettingsBase::SetLanguage(Languages value) { Change(_language, value, OnLanguageChange); }

bool ApplicationSettingsBase::SaveToFile(bool compressed) {
  // Loading first keeps a save made before any getter call from overwriting the player's file with
  // the default values.
  EnsureLoaded();
  // Only a blank identifier is filled, so one that came from the file stays the same from save to
  // save.
  if (Engine::IsBlank(_appID)) {
    _appID = Engine::Platform::DeviceIdentifier() + ":" + std::string(Engine::Platform::Name());
  }
  Engine::Json json = Engine::Json::object();
  WriteStoredValues(json);
  return SaveFile::Write(FileFullPath(), json, compressed);
}

bool ApplicationSettingsBase::LoadFromFile() {
  std::vector<std::string> outOfRange;
  // The callback works on the parsed values before they are accepted. Out-of-range values are
  // dealt with first, because the full check after it would otherwise refuse the whole file for
  // one of them. Both steps call the virtual CheckStoredValues, so values added by a subclass are
  // covered too.
  const SaveFileContent content = SaveFile::Read(FileFullPath(), [this, &outOfRange](Engine::Json& json) {
    outOfRange = StoredValues::TakeOutOfRange(json, [this](const Engine::Json& values, StoredValues::Range range) {
      return CheckStoredValues(values, range);
    });
    return CheckStoredValues(json);
  });
  if (!content.Object) return false;
  // Reported only once the file has been accepted; for a refused file, nothing was kept or
  // replaced value by value.
  for (const std::string& problem : outOfRange) {
    Engine::Log::Warning("Settings file " + FileFullPath().string() + ": " + problem + "; the current value is kept");
  }
  ReadStoredValues(*content.Object);
  // Must be set before OnLoaded is raised: a listener that calls a getter would otherwise start
  // another load from inside this one.
  _isLoaded = true;
  if (OnLoaded.HasListeners()) OnLoaded.Invoke();
  return true;
}

void ApplicationSettingsBase::SelectNextLanguage() {
  EnsureLoaded();
  const auto& languages = Engine::EnumValues<Languages>::Values;
  // Relies on the language values being consecutive: the first number without a defined language
  // leads back to EN, so a gap would cut the cycle short. From FR, the last one, the next number
  // is undefined and EN is chosen.
  const auto next = static_cast<Languages>(static_cast<std::int32_t>(_language) + 1);
  const bool defined = std::find(languages.begin(), languages.end(), next) != languages.end();
  SetLanguage(defined ? next : Languages::EN);
}

void ApplicationSettingsBase::ApplyShippedValues(const Engine::Json& json) {
  if (!json.is_object()) throw std::runtime_error("Settings " + Name() + ": the shipped values must be an object.");
  // The whole object is checked before a single field is written, so a throw leaves the settings
  // as they were. Unlike LoadFromFile, an out-of-range value is an error here and is not skipped.
  if (const auto problem = CheckStoredValues(json)) {
    throw std::runtime_error("Settings " + Name() + ": " + *problem + ".");
  }
  ReadStoredValues(json);
}

void ApplicationSettingsBase::WriteStoredValues(Engine::Json& json) const {
  json["_appID"] = _appID;
  // Enums are stored as their numbers, so renumbering InputType or Languages would change the
  // meaning of files already saved.
  json["_currentInputType"] = static_cast<std::int32_t>(_currentInputType);
  json["_mouseSensitivity"] = _mouseSensitivity;
  json["_controllerSensitivity"] = _controllerSensitivity;
  json["_masterVolume"] = _masterVolume;
  json["_musicVolume"] = _musicVolume;
  json["_sfxVolume"] = _sfxVolume;
  json["_voiceVolume"] = _voiceVolume;
  json["_showFps"] = _showFps;
  json["_animMenus"] = _animMenus;
  json["_postProcessing"] = _postProcessing;
  json["_language"] = static_cast<std::int32_t>(_language);
}

std::optional<std::string> ApplicationSettingsBase::CheckStoredValues(const Engine::Json& json,
                                                                      StoredValues::Range range) const {
  // Strings and booleans are checked without a range, as only their type can be wrong. A new
  // setting needs its key here as well as in the write and read operations.
  return StoredValues::First({
      StoredValues::CheckString(json, "_appID"),
      StoredValues::CheckEnum<InputType>(json, "_currentInputType", range),
      StoredValues::CheckFloat(json, "_mouseSensitivity", range),
      StoredValues::CheckFloat(json, "_controllerSensitivity", range),
      StoredValues::CheckFloat(json, "_masterVolume", range),
      StoredValues::CheckFloat(json, "_musicVolume", range),
      StoredValues::CheckFloat(json, "_sfxVolume", range),
      StoredValues::CheckFloat(json, "_voiceVolume", range),
      StoredValues::CheckBoolean(json, "_showFps"),
      StoredValues::CheckBoolean(json, "_animMenus"),
      StoredValues::CheckBoolean(json, "_postProcessing"),
      StoredValues::CheckEnum<Languages>(json, "_language", range),
  });
}

void ApplicationSettingsBase::ReadStoredValues(const Engine::Json& json) {
  // Values go straight into the fields, past Change, so no property callback runs; code that must
  // follow a load listens to OnLoaded.
  StoredValues::Read(json, "_appID", _appID);
  StoredValues::Read(json, "_currentInputType", _currentInputType);
  StoredValues::Read(json, "_mouseSensitivity", _mouseSensitivity);
  StoredValues::Read(json, "_controllerSensitivity", _controllerSensitivity);
  StoredValues::Read(json, "_masterVolume", _masterVolume);
  StoredValues::Read(json, "_musicVolume", _musicVolume);
  StoredValues::Read(json, "_sfxVolume", _sfxVolume);
  StoredValues::Read(json, "_voiceVolume", _voiceVolume);
  StoredValues::Read(json, "_showFps", _showFps);
  StoredValues::Read(json, "_animMenus", _animMenus);
  StoredValues::Read(json, "_postProcessing", _postProcessing);
  StoredValues::Read(json, "_language", _language);
}

void ApplicationSettingsBase::Change(float& field, float value, const Engine::CallbackList<float, float>& onChange) {
  // NaN compares unequal to everything, itself included, so the equality test alone would let it
  // through.
  if (!std::isfinite(value) || field == value) return;
  const float old = field;
  field = value;
  if (onChange.HasListeners()) onChange.Invoke(old, value);
}

void ApplicationSettingsBase::Change(bool& field, bool value, const Engine::CallbackList<>& onChange) {
  if (field == value) return;
  // Listeners of a flag get no arguments, so the field must hold the new state before they run and
  // read it.
  field = value;
  if (onChange.HasListeners()) onChange.Invoke();
}

void ApplicationSettingsBase::ChangeVolume(float& field, float value,
                                           const Engine::CallbackList<float, float>& onChange) {
  // NaN has no order, which std::clamp needs, so it is dropped first. Infinities pass on and
  // become AudioMin or AudioMax.
  if (std::isnan(value)) return;
  // Clamping comes before the comparison: 0 is stored as 0.0001 and 3 as 1, and asking for 3 while
  // the volume is already 1 changes nothing and calls no listener.
  Change(field, std::clamp(value, AudioMin, AudioMax), onChange);
}

}  // namespace Orvane
