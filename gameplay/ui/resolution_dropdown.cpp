#include "gameplay/ui/resolution_dropdown.h"

#include <array>
#include <string>

#include "engine/core/errors.h"
#include "engine/math/vector.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"

namespace TheGame::UI {
namespace {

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

}  // namespace

std::vector<ResolutionDropdown::ResolutionDropdownItem> ResolutionDropdown::DefaultResolutions() {
  std::vector<ResolutionDropdownItem> items;
  for (const Engine::Vector2Int& size : DefaultSizes)
    items.push_back({size.x, size.y, std::to_string(size.x) + "*" + std::to_string(size.y), nullptr});
  return items;
}

void ResolutionDropdown::SetValue(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= ResolutionsList.size())
    throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsOptionOutOfRange) + std::to_string(index) +
                                          ": " + GetSceneObject().Name());
  const ResolutionDropdownItem& item = ResolutionsList[static_cast<std::size_t>(index)];
  const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
  if (item.Width == screen.x && item.Height == screen.y) return;
  const bool fullScreen = Engine::Platform::FullScreen();
  Engine::Platform::SetScreenSize({item.Width, item.Height});
  Engine::Platform::SetFullScreen(fullScreen);
}

int ResolutionDropdown::GetValue() {
  const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
  for (std::size_t i = 0; i < ResolutionsList.size(); ++i) {
    if (ResolutionsList[i].Width == screen.x && ResolutionsList[i].Height == screen.y) return static_cast<int>(i);
  }
  return 0;
}

void ResolutionDropdown::onReset() {
  CachedDropdown = GetComponent<Engine::Dropdown>();
  ResolutionsList = DefaultResolutions();
}

void ResolutionDropdown::onCreate() {
  if (!CachedDropdown) CachedDropdown = GetComponent<Engine::Dropdown>();
  Engine::Dropdown& dropdown = RequiredDropdown();
  dropdown.ClearOptions();
  std::vector<Engine::DropdownOption> options;
  for (const ResolutionDropdownItem& item : ResolutionsList) options.push_back(item.ToOption());
  dropdown.AddOptions(options);
  _dropdownListener.Listen(dropdown, *this, [this](int index) { SetValue(index); });
}

void ResolutionDropdown::onEnable() { RequiredDropdown().SetValue(GetValue()); }

void ResolutionDropdown::onDestroy() { _dropdownListener.Stop(); }

Engine::Dropdown& ResolutionDropdown::RequiredDropdown() const {
  if (!CachedDropdown)
    throw Engine::NullReferenceError(std::string(Exceptions::SettingsWidgetMissing) + GetSceneObject().Name());
  return *CachedDropdown;
}

}  // namespace TheGame::UI
