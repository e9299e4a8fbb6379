/*
 * Maps dropdown indices to input types through `Choices` and keeps the widget in step with the
 * settings. Picks go through `SetValue` to the settings; the two subscriptions made at creation
 * bring language and input type changes back to the dropdown. Both of those updates are made
 * without notifying, so they are not taken for a pick by the player.
 */
#include "gameplay/ui/input_type_dropdown.h"

#include <cstddef>

#include "engine/core/errors.h"
#include "engine/ui/dropdown_option.h"
#include "gameplay/exceptions.h"

namespace TheGame::UI {

using Orvane::ApplicationSettingsBase;
using Orvane::InputType;
using Languages = Orvane::Localization::Languages;

// The subscriptions are left out because their callbacks refer to the original; the copy makes its
// own in `onCreate`.
InputTypeDropdown::InputTypeDropdown(const InputTypeDropdown& other)
    : SettingsWidgetBinding(other), Choices(other.Choices), Texts(other.Texts), CachedDropdown(other.CachedDropdown) {}

void InputTypeDropdown::SetValue(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= Choices.size())
    throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsOptionOutOfRange) + std::to_string(index) +
                                          ": " + GetSceneObject().Name());
  ApplicationSettingsBase::Instance().SetCurrentInputType(Choices[static_cast<std::size_t>(index)].Type);
}

int InputTypeDropdown::GetValue() {
  const InputType current = ApplicationSettingsBase::Instance().CurrentInputType();
  for (std::size_t i = 0; i < Choices.size(); ++i) {
    if (Choices[i].Type == current) return static_cast<int>(i);
  }
  return 0;
}

void InputTypeDropdown::onCreate() {
  SettingsWidgetBinding::onCreate();
  ApplicationSettingsBase& settings = ApplicationSettingsBase::Instance();
  // The subscriptions are not dropped on disable, so a disabled dropdown stays current too. The
  // callbacks test this reference before using the component.
  const Engine::Ref<InputTypeDropdown> self(this);
  _languageListener = settings.OnLanguageChange.Subscribe([self](Languages, Languages now) {
    if (self && self->CachedDropdown) self->WriteCaptions(*self->CachedDropdown, now);
  });
  _inputTypeListener = settings.OnCurrentInputTypeChange.Subscribe([self](InputType, InputType) {
    if (self && self->CachedDropdown) self->CachedDropdown->SetValueWithoutNotify(self->GetValue());
  });
}

void InputTypeDropdown::PrepareWidget(Engine::Dropdown& dropdown) {
  WriteCaptions(dropdown, ApplicationSettingsBase::Instance().Language());
}

void InputTypeDropdown::WriteCaptions(Engine::Dropdown& dropdown, Languages language) {
  // Read before the options are cleared, then put back, so that a new language changes the
  // captions but not the selection.
  const int chosen = dropdown.Value();
  std::vector<Engine::DropdownOption> options;
  for (const InputTypeChoice& choice : Choices)
    options.push_back({Texts ? Texts->GetValue(choice.Key, language, true) : choice.Key, nullptr});
  dropdown.ClearOptions();
  dropdown.AddOptions(options);
  dropdown.SetValueWithoutNotify(chosen);
  dropdown.RefreshShownValue();
}

}  // namespace TheGame::UI
