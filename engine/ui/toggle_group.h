#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class Toggle;

/// Makes its toggles exclusive: at most one is on, and unless switching off is allowed, exactly
/// one (the first registered is turned on when none is, at enable and start). Toggles join while
/// they are enabled.
class ToggleGroup final : public Component {
 public:
  ToggleGroup() = default;
  /// A copy has the same setting and no toggles; the copied toggles join it as they are enabled.
  ToggleGroup(const ToggleGroup& other) : Component(other), _allowSwitchOff(other._allowSwitchOff) {}

  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  bool AnyTogglesOn() const;
  /// The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  /// Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);

  /// Called by toggles as they join and leave, and when one turns on (the others turn off).
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  /// One toggle on unless switching off is allowed, never more than one.
  void EnsureValidState();

 protected:
  void onEnable() override { EnsureValidState(); }
  void onStart() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Members() const;

  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
