/*
 * Releases a menu's key group and takes control again each time the menu raises OnOpenStarted, in
 * that order.
 */
#include "content/ui/shop_menu_keys.h"

#include "content/ui/menu_screen.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/ui/menu_base2.h"

namespace Content {

void ListenOnceOpen(const MenuScreen& menu) {
  menu.Menu->OnOpenStarted.Bind(*menu.Keys, [](Orvane::Inputs::InputHandlersGroup& keys) {
    keys.DeactivateGroup();
    keys.ActivateGroup();
  });
}

}  // namespace Content
