#pragma once

#include <optional>
#include <string>

#include "engine/events/callback_list.h"
#include "framework/application_settings_base.h"

namespace TheGame {

/// The game's settings asset: the framework's settings plus the game's own stored values, written
/// after the framework's keys.
class ApplicationSettings : public Orvane::ApplicationSettingsBase {
 public:
  explicit ApplicationSettings(std::string name = "ApplicationSettings") : ApplicationSettingsBase(std::move(name)) {}

  /// The single settings asset viewed as the game's settings; null when it is of another settings type.
  /// Throws like ApplicationSettingsBase::Instance unless exactly one settings asset exists.
  static ApplicationSettings* Instance();

  /// The pattern for game-specific settings; no other part of the game uses it.
  float DemoProperty();
  void SetDemoProperty(float value);

  Engine::CallbackList<float, float> OnDemoPropertyChange;

 protected:
  ApplicationSettings(const ApplicationSettings&) = default;

  void WriteStoredValues(Engine::Json& json) const override;
  std::optional<std::string> CheckStoredValues(const Engine::Json& json,
                                               Orvane::StoredValues::Range range) const override;
  void ReadStoredValues(const Engine::Json& json) override;

 private:
  float _demoProperty = 0.0f;
};

}  // namespace TheGame
