/*
 * Shows the chosen option in a caption and opens a list of rows copied from a template. Show
 * checks and prepares the template, builds the list, and lays a full-canvas blocker that closes it
 * when clicked. Picking a row sets the value and closes the list; cancelling, clicking the blocker
 * or disabling the dropdown closes it without a choice. The open list and its blocker are held in
 * _list and _blocker, which CloseList clears together.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown_item.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

/// Explicit up and down links between neighbouring rows, so that navigation walks the list.
void LinkRows(Toggle* above, Toggle& below) {
  Navigation navigation;
  navigation.Mode = NavigationMode::Explicit;
  navigation.SelectOnUp = above;
  below.SetNavigation(navigation);
  if (above == nullptr) return;
  // Starts from the upper row's present links so that its SelectOnUp survives. With rows A, B and
  // C, linking C to B adds B's way down and keeps its way up to A.
  Navigation upper = above->Navigation();
  upper.SelectOnDown = &below;
  above->SetNavigation(upper);
}

}  // namespace

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
  _options.insert(_options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) _options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  _options.clear();
  // Reset with the options, since an old index could point at the wrong entry once new ones are
  // added.
  _value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // An index outside the options, as with an empty list, counts as no choice and clears the
  // caption.
  const bool chosen = _value >= 0 && static_cast<std::size_t>(_value) < _options.size();
  const DropdownOption* option = chosen ? &_options[static_cast<std::size_t>(_value)] : nullptr;
  if (TextLabel* caption = _captionText.Get()) caption->SetText(option != nullptr ? option->Text : std::string());
  if (Engine::Image* image = _captionImage.Get()) {
    image->SetSprite(option != nullptr ? option->Image.Get() : nullptr);
    // An enabled image without a sprite would be drawn as a plain coloured rectangle.
    image->SetEnabled(image->Sprite() != nullptr);
  }
}

TextLabel* Dropdown::CaptionText() const { return _captionText.Get(); }

void Dropdown::SetCaptionText(TextLabel* label) {
  _captionText = label;
  RefreshShownValue();
}

Image* Dropdown::CaptionImage() const { return _captionImage.Get(); }

void Dropdown::SetCaptionImage(Engine::Image* image) {
  _captionImage = image;
  RefreshShownValue();
}

RectTransform* Dropdown::Template() const { return _template.Get(); }

void Dropdown::SetTemplate(RectTransform* listTemplate) { _template = listTemplate; }

TextLabel* Dropdown::ItemText() const { return _itemText.Get(); }

void Dropdown::SetItemText(TextLabel* label) { _itemText = label; }

Image* Dropdown::ItemImage() const { return _itemImage.Get(); }

void Dropdown::SetItemImage(Engine::Image* image) { _itemImage = image; }

void Dropdown::Show() {
  if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  if (canvas == nullptr) {
    Log::Error("Dropdown " + GetSceneObject().Name() + " cannot open its list: it is not under a canvas.");
    return;
  }
  // Must succeed before BuildList, which uses the template without a null check and expects a
  // DropdownItem on its row.
  if (!PrepareTemplate()) return;
  Toggle* chosenRow = BuildList();
  CreateBlocker(canvas->RootCanvas().GetSceneObject());
  EventSystem* system = EventSystem::Current();
  // Selection moves to the current row so that navigation starts there, unless the event system is
  // already in the middle of a selection change.
  if (chosenRow != nullptr && system != nullptr && !system->AlreadySelecting())
    system->SetSelectedGameObject(&chosenRow->GetSceneObject());
}

void Dropdown::Hide() { CloseList(true); }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData& /*eventData*/) { Show(); }

void Dropdown::OnCancel(BaseEventData& /*eventData*/) { Hide(); }

void Dropdown::onEnable() {
  Selectable::onEnable();
  RefreshShownValue();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  // Does not reselect: a dropdown that is being disabled should not take the selection back.
  CloseList(false);
}

void Dropdown::Set(int index, bool notify) {
  if (_options.empty()) return;
  // Out-of-range indices go to the nearest option: with three options, 7 becomes 2 and -1 becomes
  // 0. The empty case has to return earlier, as the upper bound would be -1.
  const int clamped = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
  if (clamped == _value) return;
  _value = clamped;
  RefreshShownValue();
  // Comes last, so listeners see the new value and caption. Setting the value it already has
  // returns above and notifies nobody.
  if (notify) OnValueChanged.Invoke(_value);
}

bool Dropdown::PrepareTemplate() {
  RectTransform* listTemplate = _template.Get();
  if (listTemplate == nullptr) {
    Log::Error("Dropdown " + GetSceneObject().Name() + " has no template to build its list from.");
    return false;
  }
  SceneObject& templateObject = listTemplate->GetSceneObject();
  Toggle* rowToggle = templateObject.GetComponentInChildren<Toggle>(true);
  // The row must lie below the root because FillRows adds its copies under the row's parent; for a
  // root row they would land outside the list.
  if (rowToggle == nullptr || &rowToggle->GetSceneObject() == &templateObject) {
    Log::Error("The list template of dropdown " + GetSceneObject().Name() +
               " needs an item row with a Toggle below its root.");
    return false;
  }
  SceneObject& row = rowToggle->GetSceneObject();
  DropdownItem* item = row.GetComponent<DropdownItem>();
  // Added only once, so opening the list again reuses the component. The fields below are written
  // each time and pick up later changes to the item label or image.
  if (item == nullptr) item = &row.AddComponent<DropdownItem>();
  item->ItemText = _itemText;
  item->ItemImage = _itemImage;
  item->ItemToggle = rowToggle;
  item->Owner = this;
  templateObject.SetActive(false);
  return true;
}

Toggle* Dropdown::BuildList() {
  SceneObject& templateObject = _template->GetSceneObject();
  SceneObject& list = Instantiate(templateObject, templateObject.GetTransform().Parent(), false);
  list.SetName("Dropdown List");
  Canvas* canvas = list.GetComponent<Canvas>();
  if (canvas == nullptr) canvas = &list.AddComponent<Canvas>();
  // Its own sorting order lifts the list out of the surrounding canvas. The order must stay above
  // the blocker's: at equal orders the blocker, created later, would sort over the rows.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(ListSortingOrder);
  Toggle* chosenRow = FillRows(list);
  _list = &list;
  // Switched on only after the rows are filled in, so the list does not appear half built.
  list.SetActive(true);
  return chosenRow;
}

Toggle* Dropdown::FillRows(SceneObject& list) {
  // Finds the row by the DropdownItem that PrepareTemplate put on it.
  SceneObject& prototype = list.GetComponentInChildren<DropdownItem>(true)->GetSceneObject();
  RectTransform& prototypeRect = RectTransform::Require(prototype);
  Transform* rows = prototype.GetTransform().Parent();
  const float rowHeight = prototypeRect.Rect().height;
  const Vector2 firstPosition = prototypeRect.AnchoredPosition();
  Toggle* above = nullptr;
  Toggle* chosenRow = nullptr;
  for (std::size_t i = 0; i < _options.size(); ++i) {
    const DropdownOption& option = _options[i];
    SceneObject& row = Instantiate(prototype, rows, false);
    row.SetName("Item " + std::to_string(i) + ": " + option.Text);
    // Row i sits i heights below the first: starting at y -10 with a height of 20, row 2 is at
    // -50.
    RectTransform::Require(row).SetAnchoredPosition(firstPosition - Vector2(0, rowHeight * static_cast<float>(i)));
    const DropdownItem& item = *row.GetComponent<DropdownItem>();
    if (TextLabel* text = item.ItemText.Get()) text->SetText(option.Text);
    if (Engine::Image* image = item.ItemImage.Get()) {
      image->SetSprite(option.Image.Get());
      image->SetEnabled(option.Image.IsAlive());
    }
    Toggle& toggle = *item.ItemToggle;
    const int index = static_cast<int>(i);
    // Marks the current row silently, so that opening the list does not count as a choice.
    toggle.SetIsOnWithoutNotify(index == _value);
    // The new toggle state is ignored, so clicking the current row, which switches it off, still
    // picks it and closes the list. The index is captured by value because the loop variable is
    // gone by then.
    toggle.OnValueChanged.AddListener(this, [this, index](bool) { ChooseRow(index); });
    LinkRows(above, toggle);
    above = &toggle;
    if (index == _value) chosenRow = &toggle;
  }
  // Row 0 has the same position as the prototype, which would otherwise show through or cover it.
  prototype.SetActive(false);
  // Rows stack downwards: the rows' container grows by the rows beyond the first.
  const SceneObject* container = rows != nullptr ? &rows->GetSceneObject() : nullptr;
  if (RectTransform* content = container != nullptr ? container->GetComponent<RectTransform>() : nullptr;
      content != nullptr && container != &list && !_options.empty()) {
    const Vector2 size = content->SizeDelta();
    // Five rows of height 20 add 80 to the height. With no options, the unsigned size() - 1 would
    // wrap to a huge number, hence the empty check above. Rows placed directly under the list's
    // root leave its size alone.
    content->SetSizeDelta({size.x, size.y + rowHeight * static_cast<float>(_options.size() - 1)});
  }
  return chosenRow;
}

void Dropdown::CreateBlocker(SceneObject& rootCanvas) {
  SceneObject& blocker = rootCanvas.CreateChild("Blocker");
  RectTransform& rect = blocker.AddComponent<RectTransform>();
  // Anchored to opposite corners with no extra size, the blocker covers the whole root canvas.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  Canvas& canvas = blocker.AddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(BlockerSortingOrder);
  // A clear image adds no geometry, as AddImage skips zero alpha, but it gives the button a
  // graphic to be clicked on.
  blocker.AddComponent<Engine::Image>().SetColor(Color::Clear());
  Button& button = blocker.AddComponent<Button>();
  Engine::Navigation navigation;
  // Keeps keyboard or gamepad navigation from landing on the invisible button.
  navigation.Mode = NavigationMode::None;
  button.SetNavigation(navigation);
  button.SetTransition(SelectableTransition::None);
  button.OnClick.AddListener(this, [this] { Hide(); });
  _blocker = &blocker;
}

void Dropdown::ChooseRow(int index) {
  SetValue(index);
  // Closes even if the picked row was already the current one.
  CloseList(true);
}

void Dropdown::CloseList(bool reselect) {
  SceneObject* list = _list.Get();
  SceneObject* blocker = _blocker.Get();
  if (list == nullptr && blocker == nullptr) return;
  // Both references are cleared before the objects are switched off, so a nested call during that
  // step finds nothing left to close.
  _list = nullptr;
  _blocker = nullptr;
  for (SceneObject* part : {list, blocker}) {
    if (part == nullptr) continue;
    // Hides the part straight away, whenever its destruction takes effect.
    part->SetActive(false);
    Object::Destroy(part);
  }
  // Gives the selection back to the dropdown, since the row that held it is going away.
  if (reselect && IsActiveAndEnabled()) Select();
}

}  // namespace Engine
