#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/component_search_rule.h"
#include "framework/ui/i_menu_methods.h"
#include "framework/ui/menu_base2.h"

namespace Orvane::UI {

/// Drives a menu that lives elsewhere: finds it once, by `FindBy`, when enabled, and forwards the
/// menu operations to it. Without a menu every operation does nothing.
class MenuFinder : public Engine::Component, public IMenuMethods {
 public:
  /// The driven menu; filled by the search while it is unset (never found, or destroyed).
  Engine::Ref<MenuBase2> Menu;
  /// Selects the menu among every loaded menu, active or not; a blank rule takes the first.
  ComponentSearchRule FindBy;

  void Switch() override;
  void Switch(bool animate) override;
  void Open() override;
  void Open(bool animate) override;
  void Close() override;
  void Close(bool animate) override;

 protected:
  void onEnable() override;
};

}  // namespace Orvane::UI
