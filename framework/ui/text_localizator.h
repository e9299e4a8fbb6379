#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/unicode_text.h"
#include "engine/events/bound_event.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"

namespace Orvane::UI {

/// Writes the text of its key in the interface language into a label of type `T`, and rewrites it
/// when the settings' language changes. The first text is written at the first enable; the
/// language is followed from the start until destruction, also while disabled.
/// At most one per scene object.
template <class T>
class TextLocalizator : public Engine::Component {
 public:
  using Languages = Localization::Languages;

  /// Raised after every translation, also one that cleared the label.
  Engine::BoundEvent<> OnTranslated;
  Engine::Ref<Localization> LocalizationPack;
  bool AutoTranslateOnEnable = true;
  bool AutoTranslateOnLanguageChange = true;

  /// The label written to; found on the scene object at creation when unset.
  T* CachedText() const { return _cachedText.Get(); }
  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }

  /// Translates into the settings' language (loading the settings file first if needed).
  void Translate() { Translate(ApplicationSettingsBase::Instance().Language()); }
  /// Writes the key's text in `language`, else its English text, else the empty text, then raises
  /// OnTranslated; each missing text logs the table's error line. Does nothing without a table or
  /// with a blank key.
  void Translate(Languages language) {
    if (!LocalizationPack || Engine::IsBlank(_key)) return;
    std::string text = LocalizationPack->GetValue(_key, language, true);
    if (Engine::IsBlank(text)) text = LocalizationPack->GetValue(_key, Languages::EN, true);
    SetText(std::move(text));
    OnTranslated.Invoke();
  }

  /// Sets `Key` to one of the table's keys, picked uniformly with the shared random generator; keeps
  /// the key when there is no table or the table has no keys. Does not translate.
  void AssignRandomKey() {
    if (!LocalizationPack) return;
    const std::vector<std::string> keys = LocalizationPack->GetKeys();
    if (keys.empty()) return;
    _key = keys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))];
  }

  /// Writes the text into the label.
  virtual void SetText(std::string text) = 0;

 protected:
  TextLocalizator() = default;
  TextLocalizator(const TextLocalizator&) = default;

  void SetCachedText(T* label) { _cachedText = label; }

  void onCreate() override {
    if (!_cachedText) _cachedText = GetComponent<T>();
  }
  void onEnable() override {
    if (AutoTranslateOnEnable) Translate();
  }
  void onStart() override {
    ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
    const Engine::Ref<TextLocalizator> self(this);
    _languageListener = settings.OnLanguageChange.Subscribe([self](Languages, Languages now) {
      if (self) self->OnLanguageChange(now);
    });
  }

 private:
  void OnLanguageChange(Languages now) {
    if (AutoTranslateOnLanguageChange) Translate(now);
  }

  Engine::Ref<T> _cachedText;
  std::string _key;
  /// The language-change listener on the settings asset; a copy starts its own.
  Engine::ListenerSubscription _languageListener;
};

}  // namespace Orvane::UI
