#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/ui/dropdown_option.h"
#include "engine/ui/selectable.h"

namespace Engine {

class DropdownItem;
class Image;
class RectTransform;
class SceneObject;
class TextLabel;
class Toggle;

/// A choice among options, shown by a caption (text and picture of the chosen option). Clicking or
/// submitting opens a list of the options built from the template: an inactive element holding
/// one item row, with a Toggle on the row and the item text and image inside it. The list is a
/// copy of the template, with a copy of the row per option stacked downwards, drawn above
/// everything else; behind it, a transparent blocker covers the root canvas. Clicking a row
/// chooses its option and closes the list; clicking the blocker or cancelling closes it.
class Dropdown final : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  /// Sorting orders of the open list and of the blocker under it.
  static constexpr int ListSortingOrder = 30000;
  static constexpr int BlockerSortingOrder = ListSortingOrder - 1;

  Dropdown() = default;
  Dropdown(const Dropdown&) = default;

  /// Raised with the chosen index whenever it changes (not when set to the index it has).
  BoundEvent<int> OnValueChanged;

  const std::vector<DropdownOption>& Options() const { return _options; }
  void AddOptions(const std::vector<DropdownOption>& options);
  void AddOptions(const std::vector<std::string>& texts);
  /// Removes every option; the value returns to 0 without an event.
  void ClearOptions();

  /// The chosen index; 0 when there are no options.
  int Value() const { return _value; }
  /// Kept within the options; ignored while there are none.
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  /// Shows the chosen option in the caption: its text, and its picture (the caption image is
  /// disabled when the option has none).
  void RefreshShownValue();

  TextLabel* CaptionText() const;
  void SetCaptionText(TextLabel* label);
  Image* CaptionImage() const;
  void SetCaptionImage(Image* image);
  RectTransform* Template() const;
  void SetTemplate(RectTransform* listTemplate);
  /// The parts of the template's item row that show an option.
  TextLabel* ItemText() const;
  void SetItemText(TextLabel* label);
  Image* ItemImage() const;
  void SetItemImage(Image* image);

  bool IsExpanded() const { return _list.IsAlive(); }
  /// Opens the list; refused with an error line when the template is missing or has no item
  /// toggle, and when the dropdown is not under a canvas.
  void Show();
  /// Closes the list (the list and the blocker are destroyed) and selects the dropdown again.
  void Hide();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void Set(int index, bool notify);
  /// Hides the template and fills the DropdownItem of its row; false with an error line when the
  /// template will not do.
  bool PrepareTemplate();
  /// The list: a copy of the template with a row per option; returns the row of the chosen option.
  Toggle* BuildList();
  Toggle* FillRows(SceneObject& list);
  void CreateBlocker(SceneObject& rootCanvas);
  void ChooseRow(int index);
  void CloseList(bool reselect);

  std::vector<DropdownOption> _options;
  int _value = 0;
  Ref<TextLabel> _captionText;
  Ref<Engine::Image> _captionImage;
  Ref<RectTransform> _template;
  Ref<TextLabel> _itemText;
  Ref<Engine::Image> _itemImage;
  Ref<SceneObject> _list;
  Ref<SceneObject> _blocker;
};

}  // namespace Engine
