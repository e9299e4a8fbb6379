/*
 * Runs an on/off control: a left click or a submit goes through Flip to Set, which settles the
 * state with the group, then fades the check mark and raises the event. Enabling joins the group
 * and disabling leaves it, but the reference to the group is kept so that the toggle can rejoin.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace Engine {
namespace {

constexpr float CheckmarkFadeSeconds = 0.1f;

}  // namespace

ToggleGroup* Toggle::Group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
  _group = group;
  // A disabled toggle only remembers its group; onEnable calls this method again to register it.
  if (group == nullptr || !IsActiveAndEnabled()) return;
  group->RegisterToggle(*this);
  if (_isOn) group->NotifyToggleOn(*this);
}

Graphic* Toggle::Checkmark() const { return _checkmark.Get(); }

void Toggle::SetCheckmark(Graphic* checkmark) {
  _checkmark = checkmark;
  ShowCheckmark(true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button == PointerButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { Flip(); }

void Toggle::onEnable() {
  Selectable::onEnable();
  SetGroup(_group.Get());
  ShowCheckmark(true);
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  ToggleGroup* group = _group.Get();
  const bool grouped = group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled();
  // Stored before the group is consulted: AnyTogglesOn must not count a toggle going off, and must
  // count one going on, or the others could not switch off.
  _isOn = on;
  if (grouped && !on && !group->AllowSwitchOff() && !group->AnyTogglesOn()) {
    // The group keeps one toggle on: switching off its last one is refused, and nothing changed.
    _isOn = true;
    return;
  }
  if (grouped && on) group->NotifyToggleOn(*this, notify);
  ShowCheckmark(false);
  if (notify) OnValueChanged.Invoke(_isOn);
}

void Toggle::Flip() {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowCheckmark(bool instant) {
  if (Graphic* checkmark = _checkmark.Get())
    checkmark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : CheckmarkFadeSeconds);
}

}  // namespace Engine
