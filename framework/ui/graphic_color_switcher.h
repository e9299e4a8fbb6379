#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace Orvane::UI {

/// Shows an on or off state by the colour of the graphic on its object (one switcher per object).
/// The state's colour is applied at start and on every change.
class GraphicColorSwitcher : public Engine::Component {
 public:
  GraphicColorSwitcher() = default;
  GraphicColorSwitcher(const GraphicColorSwitcher&) = default;

  Engine::Color SwitchedOnColor = Engine::Color::Green();
  Engine::Color SwitchedOffColor = Engine::Color::Red();

  bool SwitchedOn() const { return _switchedOn; }
  void SetSwitchedOn(bool isOn) { Switch(isOn); }
  void Switch() { Switch(!_switchedOn); }
  void Switch(bool isOn);

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void SetGraphicColor(bool isOn);

  bool _switchedOn = true;
  Engine::Ref<Engine::Graphic> _graphic;
};

}  // namespace Orvane::UI
