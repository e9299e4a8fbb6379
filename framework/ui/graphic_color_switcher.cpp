/*
 * Keeps the on/off flag and passes the matching colour to the graphic looked up at creation.
 */
#include "framework/ui/graphic_color_switcher.h"

namespace Orvane::UI {

void GraphicColorSwitcher::Switch(bool isOn) {
  // Stored even while there is no graphic, so that onStart applies the latest choice.
  _switchedOn = isOn;
  SetGraphicColor(isOn);
}

void GraphicColorSwitcher::onCreate() { _graphic = GetComponent<Engine::Graphic>(); }

void GraphicColorSwitcher::onStart() { SetGraphicColor(_switchedOn); }

void GraphicColorSwitcher::SetGraphicColor(bool isOn) {
  if (_graphic) _graphic->SetColor(isOn ? SwitchedOnColor : SwitchedOffColor);
}

}  // namespace Orvane::UI
