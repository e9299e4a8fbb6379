#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace SettingsUiTest {

/// A settings menu with one 200 x 30 dropdown at (100, 560) whose open list hangs below it in rows
/// of 30, so row `index` is centred at (200, 545 - 30 * index).
class SettingsDropdownFixture : public UiTest::UiFixture {
 public:
  static constexpr Engine::Vector2 Face{200, 575};
  static Engine::Vector2 Row(int index) { return {200, 545 - 30.0f * static_cast<float>(index)}; }

  /// An inactive dropdown with its caption and list template, ready for an adapter.
  Engine::Dropdown& MakeDropdown(const std::string& name) {
    Engine::SceneObject& object = MakeImage(Root(), name, {100, 560}, {200, 30}).GetSceneObject();
    object.SetActive(false);
    Engine::Dropdown& dropdown = object.AddComponent<Engine::Dropdown>();
    Engine::SceneObject& label = object.CreateChild("Label");
    Stretch(label.AddComponent<Engine::RectTransform>());  // inactive: the label cannot add it yet
    Caption = &label.AddComponent<Engine::Text>();

    Engine::SceneObject& listTemplate = object.CreateChild("Template");
    listTemplate.SetActive(false);
    HangBelow(listTemplate.AddComponent<Engine::RectTransform>(), 0);
    listTemplate.AddComponent<Engine::Image>();
    Engine::SceneObject& content = listTemplate.CreateChild("Content");
    HangBelow(content.AddComponent<Engine::RectTransform>(), 1);
    Engine::SceneObject& item = content.CreateChild("Item");
    HangBelow(item.AddComponent<Engine::RectTransform>(), 1);
    item.AddComponent<Engine::Image>();
    item.AddComponent<Engine::Toggle>();
    Engine::SceneObject& itemLabel = item.CreateChild("ItemLabel");
    Stretch(itemLabel.AddComponent<Engine::RectTransform>());

    dropdown.SetTemplate(listTemplate.GetComponent<Engine::RectTransform>());
    dropdown.SetItemText(&itemLabel.AddComponent<Engine::Text>());
    dropdown.SetCaptionText(Caption);
    return dropdown;
  }

  /// Opens the list and clicks row `index`.
  void Choose(int index) {
    Click(Face);
    Click(Row(index));
  }

  std::string CaptionShown() const { return Caption->GetText(); }

  Engine::Text* Caption = nullptr;

 private:
  static void Stretch(Engine::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
  }
  /// 30 high, as wide as the parent, hanging from the parent's top (anchor 1) or bottom (anchor 0).
  static void HangBelow(Engine::RectTransform& rect, float anchorY) {
    rect.SetAnchors({0, anchorY}, {1, anchorY});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 30});
    rect.SetAnchoredPosition({0, 0});
  }
};

}  // namespace SettingsUiTest
