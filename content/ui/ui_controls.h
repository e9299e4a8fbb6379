#pragma once

namespace Engine {
class Button;
class Dropdown;
class RectTransform;
class Slider;
class Toggle;
}  // namespace Engine
namespace Orvane::UI {
class ChangeIntValueInText;
}

/// The controls of the game's option screens, in the look of `UiKit`, each filling the rectangle
/// it is given. All are reached by the event system's navigation: arrows or the left stick move
/// between them, Return or the controller's A presses, and a selected slider takes left and right
/// as its own steps.
namespace Content::UiControls {

/// A horizontal slider: a thin track, a fill up to the value and a round-cornered handle.
Engine::Slider& AddSlider(Engine::RectTransform& rect);

/// A check box: a quiet square with a bright mark while on.
Engine::Toggle& AddToggle(Engine::RectTransform& rect);

/// Which way a dropdown's list unfolds from its face.
enum class ListOpens { Down, Up };

/// A dropdown showing the chosen option on its face. Clicked or submitted it unfolds a list of
/// `rows` rows (arrows move, Return or A picks, Escape or B closes only the list: the menu's own
/// keys wait while it is open). Its options are left to the caller (or a settings adapter).
Engine::Dropdown& AddDropdown(Engine::RectTransform& rect, int rows, ListOpens opens = ListOpens::Down);

/// A whole number between a minus and a plus button; the buttons step the number by one.
struct Stepper {
  Engine::Button* Minus = nullptr;
  Engine::Button* Plus = nullptr;
  Orvane::UI::ChangeIntValueInText* Number = nullptr;
};
Stepper AddStepper(Engine::RectTransform& rect);

}  // namespace Content::UiControls
