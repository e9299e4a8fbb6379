/*
 * Relays menu calls to a menu found by searching on enable; calls made while there is none are
 * dropped, not queued.
 */
#include "framework/ui/menu_finder.h"

#include "framework/utils.h"

namespace Orvane::UI {

void MenuFinder::Switch() {
  if (Menu) Menu->Switch();
}

void MenuFinder::Switch(bool animate) {
  if (Menu) Menu->Switch(animate);
}

void MenuFinder::Open() {
  if (Menu) Menu->Open();
}

void MenuFinder::Open(bool animate) {
  if (Menu) Menu->Open(animate);
}

void MenuFinder::Close() {
  if (Menu) Menu->Close();
}

void MenuFinder::Close(bool animate) {
  if (Menu) Menu->Close(animate);
}

void MenuFinder::onEnable() {
  if (Menu) return;
  for (MenuBase2* menu : Utils::FindObjectsOfTypeAtSceneAll<MenuBase2>()) {
    if (FindBy.Evaluate(menu)) {
      // The first match wins, so a rule that fits several menus depends on the search order.
      Menu = menu;
      return;
    }
  }
}

}  // namespace Orvane::UI
