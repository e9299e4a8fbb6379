#pragma once

namespace Content {

struct MenuScreen;

/// Makes the menu's keys listen once its screen is active. Activated while the screen is still
/// closed (as the menu's own opening does), the key group turns no handler on, since a group only
/// switches the handlers of enabled groups; taking control again once the screen shows fixes that.
void ListenOnceOpen(const MenuScreen& menu);

}  // namespace Content
