#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/ui/menu_base2.h"

namespace Content {

/// Writes the settings file when the settings menu goes away while it is open (the game closed with
/// the menu on the screen), so that no change made there is lost; otherwise its closing writes it.
class SettingsSaver : public Engine::Component {
 public:
  Engine::Ref<Orvane::UI::MenuBase2> Menu;

 protected:
  void onDestroy() override;
};

}  // namespace Content
