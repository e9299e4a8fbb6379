#pragma once

#include <cstdint>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/ui/i_settings_control.h"

namespace TheGame::UI {

/// Ties the `Widget` on the scene object to one setting: the widget is taken from the scene object
/// at creation unless one is set, every value it takes is written through `SetValue`, and it shows
/// `GetValue` each time this is enabled. Derived adapters name the widget field and say how the
/// widget shows a value.
template <class Widget, class Value>
class SettingsWidgetBinding : public Engine::Component, public ISettingsControl<Value> {
 protected:
  SettingsWidgetBinding() = default;
  SettingsWidgetBinding(const SettingsWidgetBinding&) = default;

  void onReset() override { CachedWidget() = GetComponent<Widget>(); }
  /// Throws NullReferenceError without a widget.
  void onCreate() override {
    if (!CachedWidget()) CachedWidget() = GetComponent<Widget>();
    Widget& widget = RequiredWidget();
    PrepareWidget(widget);
    _widgetListener = widget.OnValueChanged.Subscribe(this, [this](Value value) { this->SetValue(value); });
  }
  void onEnable() override {
    Widget& widget = RequiredWidget();
    Show(widget, this->GetValue());
  }

  /// The derived adapter's public widget field.
  virtual Engine::Ref<Widget>& CachedWidget() = 0;
  /// Sets up the widget at creation, before its changes are followed.
  virtual void PrepareWidget(Widget& /*widget*/) {}
  /// Shows `value` on the widget, which then reports it like a player's change.
  virtual void Show(Widget& widget, Value value) = 0;

  /// For a target enumerator the adapter does not know.
  template <class Target>
  [[noreturn]] void ThrowUnknownTarget(Target target) const {
    throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::SettingsTargetNotImplemented) +
                                          std::to_string(static_cast<std::int32_t>(target)) + ": " +
                                          GetSceneObject().Name());
  }

 private:
  Widget& RequiredWidget() {
    if (!CachedWidget())
      throw Engine::NullReferenceError(std::string(Exceptions::SettingsWidgetMissing) + GetSceneObject().Name());
    return *CachedWidget();
  }

  /// On the widget taken at creation; a copy starts without one.
  Engine::ListenerSubscription _widgetListener;
};

}  // namespace TheGame::UI
