#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/events/callback_list.h"

namespace TheGame::UI {

/// A run-time listener on a widget's `OnValueChanged`, removed from the widget it was added to.
/// A copy does not listen, so a copied component never removes the original's listener.
template <class Widget, class Value>
class ValueChangedListener {
 public:
  ValueChangedListener() = default;
  ValueChangedListener(const ValueChangedListener& /*other*/) {}
  ValueChangedListener& operator=(const ValueChangedListener&) = delete;

  /// Listens on `widget` (leaving any widget listened to before); `owner`'s destruction silences it.
  void Listen(Widget& widget, const Engine::Object& owner, std::function<void(Value)> call) {
    Stop();
    _widget = widget;
    _handle = widget.OnValueChanged.AddListener(&owner, std::move(call));
  }

  void Stop() {
    if (_widget) _widget->OnValueChanged.RemoveListener(_handle);
    _widget = nullptr;
  }

 private:
  Engine::Ref<Widget> _widget;
  Engine::ListenerHandle _handle{};
};

}  // namespace TheGame::UI
