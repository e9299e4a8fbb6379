#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/color_block.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/navigation.h"

namespace Engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class SelectableTransition {
  None,
  /// Tints the target graphic with the colour of the state.
  ColorTint,
};

/// Base of the controls: buttons, toggles, sliders, scrollbars, dropdowns and input fields. A
/// control can be switched off (`Interactable`, and by canvas groups above it), shows its state
/// (normal, highlighted under the pointer, pressed, selected, disabled) by tinting its target
/// graphic, becomes the selected object when pressed, and hands the selection on to a neighbour
/// under keyboard and controller navigation.
class Selectable : public Component,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable& other);

  /// The enabled controls, in the order they were enabled; valid for the current call only.
  static std::vector<Selectable*> AllSelectables();

  bool Interactable() const { return _interactable; }
  /// Switching off a selected control clears the selection.
  void SetInteractable(bool interactable);
  /// The own flag and every canvas group above (see CanvasGroup::GroupsAllowInteraction).
  bool IsInteractable() const;

  SelectableTransition Transition() const { return _transition; }
  void SetTransition(SelectableTransition transition);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  /// The graphic that shows the state; by default the graphic on the same object.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  const Engine::Navigation& Navigation() const { return _navigation; }
  void SetNavigation(const Engine::Navigation& navigation) { _navigation = navigation; }

  SelectionState CurrentSelectionState() const;

  /// The control navigation reaches from here in a world direction: the enabled, interactable
  /// control whose centre lies most nearly along the direction and nearest, measured from the
  /// edge of this control's rectangle; or null.
  Selectable* FindSelectable(Vector3 direction) const;
  /// The neighbour in each direction under this control's navigation mode; null when none.
  virtual Selectable* FindSelectableOnLeft() const;
  virtual Selectable* FindSelectableOnRight() const;
  virtual Selectable* FindSelectableOnUp() const;
  virtual Selectable* FindSelectableOnDown() const;

  /// Makes this control the selected object of the current event system.
  void Select();

  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void onCreate() override;
  void onReset() override;
  void onEnable() override;
  void onDisable() override;
  /// Catches state changes made from outside (canvas groups) once per frame.
  void onLateFrame() override;

  /// Pressed by the left button (or a touch) and still held.
  bool IsPressed() const;
  /// Shows the current state on the target graphic, at once or fading.
  void UpdateTransition(bool instant);

 private:
  Selectable* Neighbour(Ref<Selectable> Engine::Navigation::*explicitNeighbour, Vector3 localDirection,
                        bool horizontal) const;
  void ClearPointerState();

  bool _interactable = true;
  SelectableTransition _transition = SelectableTransition::ColorTint;
  ColorBlock _colors;
  Ref<Graphic> _targetGraphic;
  Engine::Navigation _navigation;

  // Pointer and selection state: never copied.
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _hasSelection = false;
  SelectionState _shownState = SelectionState::Normal;
};

}  // namespace Engine
