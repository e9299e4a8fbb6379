#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_option.h"
#include "gameplay/exceptions.h"
#include "gameplay/ui/settings_widget_binding.h"

namespace TheGame::UI {

/// A settings dropdown whose value is the index of the chosen item of a list of `Item`s (each with
/// a `ToOption()`). The dropdown's options are built from the list once, at creation; resetting
/// restores the default list. Derived adapters name the list field, give the defaults, apply a
/// chosen item and find the current one.
template <class Item>
class SettingsDropdown : public SettingsWidgetBinding<Engine::Dropdown, int> {
 protected:
  SettingsDropdown() = default;
  SettingsDropdown(const SettingsDropdown&) = default;

  void onReset() override {
    SettingsWidgetBinding::onReset();
    Items() = DefaultItems();
  }

  /// The derived adapter's public list field.
  virtual std::vector<Item>& Items() = 0;
  virtual std::vector<Item> DefaultItems() const = 0;

  /// The item at `index`. Throws ArgumentOutOfRangeError for an index outside the list.
  const Item& ItemAt(int index) {
    const std::vector<Item>& items = Items();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
      throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsOptionOutOfRange) + std::to_string(index) +
                                            ": " + GetSceneObject().Name());
    return items[static_cast<std::size_t>(index)];
  }

  /// The index of the first item `isCurrent` accepts; 0 when none does.
  template <class Predicate>
  int FirstIndexWhere(Predicate isCurrent) {
    const std::vector<Item>& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (isCurrent(items[i])) return static_cast<int>(i);
    }
    return 0;
  }

 private:
  void PrepareWidget(Engine::Dropdown& dropdown) override {
    dropdown.ClearOptions();
    std::vector<Engine::DropdownOption> options;
    for (const Item& item : Items()) options.push_back(item.ToOption());
    dropdown.AddOptions(options);
  }
  void Show(Engine::Dropdown& dropdown, int index) override { dropdown.SetValue(index); }
};

}  // namespace TheGame::UI
