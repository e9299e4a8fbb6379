#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/ui/dropdown.h"
#include "framework/application_settings_base.h"
#include "framework/input_type.h"
#include "framework/localization.h"
#include "gameplay/ui/settings_widget_binding.h"

namespace TheGame::UI {

/// One kind of input offered by an InputTypeDropdown, captioned by the interface text of `Key`.
struct InputTypeChoice {
  Orvane::InputType Type = Orvane::InputType::MouseAndKeyboard;
  std::string Key;
};

/// Lets the player pick the kind of input with the dropdown on its scene object; the value is the
/// index of the chosen item, stored as the settings' `CurrentInputType`. The captions are the
/// interface texts of the items' keys in the player's language, rewritten when the language
/// changes; the choice follows the input type also when something else changes it (a controller
/// picked up). Needs a Dropdown on the same object.
class InputTypeDropdown : public SettingsWidgetBinding<Engine::Dropdown, int> {
 public:
  InputTypeDropdown() = default;
  /// A copy follows the settings once it is created itself.
  InputTypeDropdown(const InputTypeDropdown& other);

  std::vector<InputTypeChoice> Choices;
  /// The table the captions come from.
  Engine::Ref<Orvane::Localization> Texts;
  /// The dropdown filled and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Dropdown> CachedDropdown;

  /// Stores the item's input type. Throws ArgumentOutOfRangeError for an index outside `Choices`.
  void SetValue(int index) override;
  /// The first item of the settings' input type; 0 when no item has it.
  int GetValue() override;

 protected:
  void onCreate() override;

 private:
  Engine::Ref<Engine::Dropdown>& CachedWidget() override { return CachedDropdown; }
  void PrepareWidget(Engine::Dropdown& dropdown) override;
  void Show(Engine::Dropdown& dropdown, int index) override { dropdown.SetValue(index); }
  void WriteCaptions(Engine::Dropdown& dropdown, Orvane::Localization::Languages language);

  Engine::ListenerSubscription _languageListener;
  Engine::ListenerSubscription _inputTypeListener;
};

}  // namespace TheGame::UI
