#pragma once

#include "engine/events/bound_event.h"
#include "engine/scene/component.h"

namespace TheGame {

/// The player's fire control. Several controls can hold it at once (a key, a mouse button, a
/// trigger, an on-screen button): the first hold raises `OnFireStart`, letting go of the last one
/// raises `OnFireStop`, so one control's release never cuts off another's spray. Disabling the
/// control lets go of every hold.
class FireControl : public Engine::Component {
 public:
  Engine::BoundEvent<> OnFireStart;
  Engine::BoundEvent<> OnFireStop;

  void Press();
  /// A release without a matching press (a button let go after play began) changes nothing.
  void Release();
  void ReleaseAll();

 protected:
  void onDisable() override;

 private:
  int _holds = 0;
};

}  // namespace TheGame
