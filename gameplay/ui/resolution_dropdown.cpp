/*
 * Offers a list of screen sizes and applies the chosen one to the platform. The current choice is
 * not remembered here: it is found by comparing the screen's size with the items.
 */
#include "gameplay/ui/resolution_dropdown.h"

#include <array>

#include "engine/math/vector.h"
#include "engine/platform/platform.h"

namespace TheGame::UI {
namespace {

// The order is the order of the options, by width and then height, so index 6 is 1366 x 768.
constexpr std::array<Engine::Vector2Int, 14> DefaultSizes{{{800, 600},
                                                           {1024, 768},
                                                           {1280, 720},
                                                           {1280, 800},
                                                           {1280, 1024},
                                                           {1360, 768},
                                                           {1366, 768},
                                                           {1440, 900},
                                                           {1600, 900},
                                                           {1680, 1050},
                                                           {1920, 1080},
                                                           {1920, 1200},
                                                           {2560, 1080},
                                                           {2560, 1440}}};

// Both sides must match, since widths repeat: 1280 occurs with heights 720, 800 and 1024.
bool HasSize(const ResolutionItem& item, Engine::Vector2Int size) {
  return item.Width == size.x && item.Height == size.y;
}

}  // namespace

std::vector<ResolutionDropdown::ResolutionDropdownItem> ResolutionDropdown::DefaultResolutions() {
  std::vector<ResolutionDropdownItem> items;
  for (const Engine::Vector2Int& size : DefaultSizes)
    items.push_back({size.x, size.y, std::to_string(size.x) + "*" + std::to_string(size.y), nullptr});
  return items;
}

void ResolutionDropdown::SetValue(int index) {
  const ResolutionDropdownItem& item = ItemAt(index);
  // Picking index 10 of the default list on a 1920 x 1080 screen ends here, without a needless
  // mode switch. The index has been checked by then, so a bad one throws whatever the screen's
  // size.
  if (HasSize(item, Engine::Platform::ScreenSize())) return;
  // Read before the size changes and written back after it, so the mode the player had is the one
  // that remains.
  const bool fullScreen = Engine::Platform::FullScreen();
  Engine::Platform::SetScreenSize({item.Width, item.Height});
  Engine::Platform::SetFullScreen(fullScreen);
}

int ResolutionDropdown::GetValue() {
  const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
  // The match is exact: a 1900 x 1080 window fits no default item and gives 0.
  return FirstIndexWhere([screen](const ResolutionDropdownItem& item) { return HasSize(item, screen); });
}

}  // namespace TheGame::UI
