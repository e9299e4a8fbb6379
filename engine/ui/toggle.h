#pragma once

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

/// An on/off control (check box, radio button, tab). Clicking or submitting flips it; its check
/// mark graphic fades in and out with it. In a group, turning one toggle on turns the others off,
/// and a group that does not allow switching off keeps one on.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle&) = default;

  /// Raised with the new state whenever it changes (not when set to the state it has).
  BoundEvent<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* Group() const;
  /// Leaves the old group and joins the new one (null: none); a toggle that is on turns the
  /// group's others off.
  void SetGroup(ToggleGroup* group);

  /// The check mark: shown (alpha 1) while on, hidden (alpha 0) while off.
  Graphic* Checkmark() const;
  void SetCheckmark(Graphic* checkmark);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void Set(bool on, bool notify);
  void Flip();
  void ShowCheckmark(bool instant);

  Ref<ToggleGroup> _group;
  Ref<Graphic> _checkmark;
  bool _isOn = false;
};

}  // namespace Engine
