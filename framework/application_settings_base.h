#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/data_asset.h"
#include "engine/assets/json.h"
#include "engine/core/ref.h"
#include "engine/events/callback_list.h"
#include "framework/i_save_load_file.h"
#include "framework/input_type.h"
#include "framework/localization.h"
#include "framework/stored_values.h"

namespace Orvane {

/// The player's settings: one asset for the whole run that mirrors "settings.txt" in the data folder.
///
/// Every setting getter (and `AppID`) reads the file first while it has not been loaded yet; setters
/// never read it. A setter stores only a changed value and then runs the property's change callback.
/// Loading takes the values of the keys present in the file, raises only `OnLoaded`, and applies a file
/// only as a whole: a file with a value of the wrong type is refused (see SaveFile).
///
/// Subclasses add stored values by overriding the three stored-values operations, calling the base first.
class ApplicationSettingsBase : public Engine::DataAsset, public ISaveLoadFile {
 public:
  using Languages = Localization::Languages;

  static constexpr std::string_view FileName = "settings.txt";
  static constexpr float AudioMin = 0.0001f;
  static constexpr float AudioMax = 1.0f;

  explicit ApplicationSettingsBase(std::string name = "ApplicationSettings") : DataAsset(std::move(name)) {}

  /// The single settings asset of the run, found once and cached. Throws std::runtime_error unless
  /// exactly one exists.
  static ApplicationSettingsBase& Instance();

  std::filesystem::path FileFullPath() const override;
  /// True while there is no settings file.
  bool FirstLoad() const;
  /// True once a load from the file has succeeded.
  bool IsLoaded() const { return _isLoaded; }
  /// The installation identifier, "DEVICEID:Platform"; filled by the first save.
  const std::string& AppID();

  InputType CurrentInputType();
  void SetCurrentInputType(InputType value);
  /// Sensitivities take any finite value, negative ones included.
  float MouseSensitivity();
  void SetMouseSensitivity(float value);
  float ControllerSensitivity();
  void SetControllerSensitivity(float value);
  /// Volumes are clamped to [AudioMin, AudioMax]; NaN is ignored.
  float MasterVolume();
  void SetMasterVolume(float value);
  float MusicVolume();
  void SetMusicVolume(float value);
  float SfxVolume();
  void SetSfxVolume(float value);
  float VoiceVolume();
  void SetVoiceVolume(float value);
  bool ShowFps();
  void SetShowFps(bool value);
  bool AnimMenus();
  void SetAnimMenus(bool value);
  bool PostProcessing();
  void SetPostProcessing(bool value);
  Languages Language();
  void SetLanguage(Languages value);

  /// Reads the file first when not loaded, fills an empty `AppID`, then writes the stored values.
  bool SaveToFile(bool compressed) override;
  /// False when there is no usable file; on success sets `IsLoaded` and raises `OnLoaded`.
  bool LoadFromFile() override;
  /// EN → ZH → RU → ES → DE → PT → FR → EN.
  void SelectNextLanguage();
  /// Takes the values the game ships with (content JSON with the settings file's keys), without
  /// callbacks and without marking the settings loaded. Throws std::runtime_error, changing nothing,
  /// when a value has the wrong type.
  void ApplyShippedValues(const Engine::Json& json);

  Engine::CallbackList<> OnLoaded;
  Engine::CallbackList<InputType, InputType> OnCurrentInputTypeChange;
  Engine::CallbackList<float, float> OnMouseSensitivityChange;
  Engine::CallbackList<float, float> OnControllerSensitivityChange;
  Engine::CallbackList<float, float> OnMasterVolumeChange;
  Engine::CallbackList<float, float> OnMusicVolumeChange;
  Engine::CallbackList<float, float> OnSfxVolumeChange;
  Engine::CallbackList<float, float> OnVoiceVolumeChange;
  Engine::CallbackList<> OnShowFpsChange;
  Engine::CallbackList<> OnAnimMenusChange;
  Engine::CallbackList<> OnPostProcessingChange;
  Engine::CallbackList<Languages, Languages> OnLanguageChange;

 protected:
  ApplicationSettingsBase(const ApplicationSettingsBase&) = default;

  /// Loads the file when it has not been loaded yet (the lazy load of every getter).
  void EnsureLoaded();
  /// Appends the stored values to `json`, after those of the base classes.
  virtual void WriteStoredValues(Engine::Json& json) const;
  /// What is wrong with the stored values present in `json`, or nullopt when every one can be taken;
  /// with `range` Ignored, only values of the wrong kind count.
  virtual std::optional<std::string> CheckStoredValues(const Engine::Json& json,
                                                       StoredValues::Range range = StoredValues::Range::Checked) const;
  /// Takes every present stored value; `json` has passed CheckStoredValues.
  virtual void ReadStoredValues(const Engine::Json& json);

  /// The setter rule: store a changed value, then run `onChange(old, new)` when it has listeners.
  template <class T>
  static void Change(T& field, T value, const Engine::CallbackList<T, T>& onChange) {
    if (field == value) return;
    const T old = field;
    field = value;
    if (onChange.HasListeners()) onChange.Invoke(old, value);
  }
  /// For floats the rule also refuses NaN and infinities, which the file could not hold.
  static void Change(float& field, float value, const Engine::CallbackList<float, float>& onChange);
  static void Change(bool& field, bool value, const Engine::CallbackList<>& onChange);

 private:
  static void ChangeVolume(float& field, float value, const Engine::CallbackList<float, float>& onChange);

  bool _isLoaded = false;
  std::string _appID;
  InputType _currentInputType = InputType::Undefined;
  float _mouseSensitivity = 1.0f;
  float _controllerSensitivity = 1.0f;
  float _masterVolume = 0.55f;
  float _musicVolume = 0.55f;
  float _sfxVolume = 0.55f;
  float _voiceVolume = 0.55f;
  bool _showFps = true;
  bool _animMenus = true;
  bool _postProcessing = true;
  Languages _language = Languages::EN;
};

}  // namespace Orvane
