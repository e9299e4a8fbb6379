/*
 * Keeps a list of toggles and switches them through their own setters, so each one updates its
 * check mark and event itself. Control runs both ways: Toggle::Set calls NotifyToggleOn, which
 * calls Set on the others, and that ends there because switching off notifies no further toggle.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace Engine {

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> active;
  for (Toggle* toggle : Members()) {
    if (toggle->IsOn()) active.push_back(toggle);
  }
  return active;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* toggle : Members()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = _allowSwitchOff;
  // Toggle::Set refuses to switch off the last toggle while this flag is false, so it is raised
  // for the loop and then restored.
  _allowSwitchOff = true;
  for (Toggle* toggle : Members()) {
    if (notify) {
      toggle->SetIsOn(false);
    } else {
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  _allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(_toggles, [&](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* other : Members()) {
    if (other == &toggle) continue;
    if (notify) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = Members();
  if (!_allowSwitchOff && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
  const std::vector<Toggle*> active = ActiveToggles();
  // Starts at 1 to spare the earliest member: with A, B and C on, B and C go off.
  for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Ref<Toggle>& toggle : _toggles) {
    if (Toggle* member = toggle.Get()) members.push_back(member);
  }
  return members;
}

}  // namespace Engine
