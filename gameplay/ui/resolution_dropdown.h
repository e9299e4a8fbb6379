#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_option.h"
#include "gameplay/ui/settings_dropdown.h"

namespace TheGame::UI {

/// One screen size offered by a ResolutionDropdown.
struct ResolutionItem {
  int Width = 0;
  int Height = 0;
  std::string Text;
  /// The option's picture; none for no picture.
  Engine::Ref<Engine::Object> Image;

  Engine::DropdownOption ToOption() const { return {Text, Image}; }
};

/// Lets the player pick a screen resolution from a fixed list with the dropdown on its scene
/// object; the value is the index of the chosen item. The choice is applied to the screen at once
/// and keeps the full-screen state; it is not part of the settings file. The options are built from
/// `ResolutionsList` once, at creation. Needs a Dropdown on the same object.
class ResolutionDropdown : public SettingsDropdown<ResolutionItem> {
 public:
  using ResolutionDropdownItem = ResolutionItem;

  std::vector<ResolutionDropdownItem> ResolutionsList;
  /// The dropdown filled and listened to; taken from the scene object at creation when unset.
  Engine::Ref<Engine::Dropdown> CachedDropdown;

  /// The common sizes from 800 x 600 to 2560 x 1440, captioned "<width>*<height>", no pictures.
  static std::vector<ResolutionDropdownItem> DefaultResolutions();

  /// Switches the screen to the item's size unless it already has it. Throws
  /// ArgumentOutOfRangeError for an index outside `ResolutionsList`.
  void SetValue(int index) override;
  /// The first item of the screen's current size; 0 when no item has it.
  int GetValue() override;

 private:
  Engine::Ref<Engine::Dropdown>& CachedWidget() override { return CachedDropdown; }
  std::vector<ResolutionDropdownItem>& Items() override { return ResolutionsList; }
  std::vector<ResolutionDropdownItem> DefaultItems() const override { return DefaultResolutions(); }
};

}  // namespace TheGame::UI
