#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

namespace Orvane::UI {

/// Gives keyboard and controller focus to the control on its object each time it is enabled, so
/// navigation starts there (one per object). Does nothing without an event system.
class SelectThisOnEnable : public Engine::Component {
 public:
  SelectThisOnEnable() = default;
  SelectThisOnEnable(const SelectThisOnEnable&) = default;

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  Engine::Ref<Engine::Selectable> _selectable;
};

}  // namespace Orvane::UI
