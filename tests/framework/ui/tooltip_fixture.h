#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/input/input_sources.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_fixture.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_rich.h"
#include "framework/ui/tooltip.h"
#include "framework/ui/tooltip_trigger.h"

namespace TooltipTest {

using Languages = Orvane::Localization::Languages;

/// An 800 x 600 overlay canvas with a tooltip panel (background, icon, localized rich-text label)
/// that counts its showings and hidings, and helpers to hover the mouse. Nothing in the panel
/// takes pointer hits, so a shown panel never steals the pointer from a trigger.
class TooltipFixture : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Settings = &Engine::AssetStore::Create<Orvane::ApplicationSettingsBase>("Settings");
    Table = &Engine::AssetStore::Create<Orvane::Localization>("Tips");
    Table->AddEntry({"play", Languages::EN, "Start a level"}, false);
    Table->AddEntry({"play", Languages::RU, "Начать уровень"}, false);
    Table->AddEntry({"quit", Languages::EN, "Leave the game"}, false);
    Panel = &MakePanel(Root());
  }

  /// A panel at (40, 30) on `parent`.
  Orvane::UI::Tooltip& MakePanel(Engine::SceneObject& parent) {
    Engine::SceneObject& panel = MakeElement(parent, "Tooltip", {40, 30}, {160, 40}).GetSceneObject();
    Engine::SceneObject& background = MakeQuietImage(panel, "Background").GetSceneObject();
    Engine::Image& icon = MakeQuietImage(background, "Icon");
    Engine::SceneObject& label = MakeElement(background, "Label", {40, 0}, {120, 40}).GetSceneObject();
    Engine::RichText& text = label.AddComponent<Engine::RichText>();
    text.SetRaycastTarget(false);
    Orvane::UI::TextLocalizatorRich& localizer = label.AddComponent<Orvane::UI::TextLocalizatorRich>();
    localizer.LocalizationPack = Table;
    localizer.OnTranslated.AddListener([this] { ++Translations; });

    Orvane::UI::Tooltip& tooltip = panel.AddComponent<Orvane::UI::Tooltip>();
    tooltip.TooltipBackground = background;
    tooltip.TooltipImage = icon;
    tooltip.TooltipText = text;
    tooltip.TooltipLocText = localizer;
    tooltip.OnShow.AddListener([this] { ++Shows; });
    tooltip.OnHide.AddListener([this] { ++Hides; });
    return tooltip;
  }

  /// A 100 x 50 element at `corner` that drives the fixture's panel.
  Orvane::UI::TooltipTrigger& MakeTrigger(const std::string& name, Engine::Vector2 corner) {
    Engine::SceneObject& object = MakeImage(Root(), name, corner, {100, 50}).GetSceneObject();
    Orvane::UI::TooltipTrigger& trigger = object.AddComponent<Orvane::UI::TooltipTrigger>();
    trigger.TooltipRoot = Panel;
    trigger.PointerEnter.AddListener([this, name] { Journal.push_back(name + ":enter"); });
    trigger.PointerExit.AddListener([this, name] { Journal.push_back(name + ":exit"); });
    return trigger;
  }

  /// Moves the mouse: the event system sees it at once, Engine::Input from the next frame.
  void Hover(Engine::Vector2 point) {
    Engine::InputSources::MoveMouse(point);
    Events->PointerMove(Engine::PointerEventData::LeftMouseId, point);
  }

  bool Visible() const { return Panel->TooltipBackground->ActiveInHierarchy(); }
  Engine::Vector3 PanelPosition() const { return Panel->GetTransform().Position(); }
  std::string Shown() const { return Panel->TooltipText->GetText(); }

  Orvane::ApplicationSettingsBase* Settings = nullptr;
  Orvane::Localization* Table = nullptr;
  Orvane::UI::Tooltip* Panel = nullptr;
  int Shows = 0;
  int Hides = 0;
  int Translations = 0;

 private:
  static Engine::Image& MakeQuietImage(Engine::SceneObject& parent, const std::string& name) {
    Engine::Image& image = MakeImage(parent, name, {0, 0}, {40, 40});
    image.SetRaycastTarget(false);
    return image;
  }
};

}  // namespace TooltipTest
