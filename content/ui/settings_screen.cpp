/*
 * Builds the settings menu on one card in two columns and ties each control to the setting it
 * changes. The row helpers place a name and a control from the column's left edge and a distance
 * down; an adapter component added to the control, or to a stepper's number, then links it to its
 * setting. Closing the menu saves the file, and SettingsSaver covers the screen being destroyed
 * while still open. The tooltip panel has to exist before the right column, whose rows refer to
 * it.
 */
#include "content/ui/settings_screen.h"

#include <string>

#include "content/data_assets.h"
#include "content/ui/menu_names.h"
#include "content/ui/settings_saver.h"
#include "content/ui/tooltip_panel.h"
#include "content/ui/ui_controls.h"
#include "content/ui/ui_kit.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"
#include "framework/ui/menu_base2.h"
#include "framework/ui/select_this_on_enable.h"
#include "framework/ui/slider_value_to_text_rich.h"
#include "framework/ui/tooltip.h"
#include "gameplay/ui/full_screen_toggle.h"
#include "gameplay/ui/input_type_dropdown.h"
#include "gameplay/ui/language_dropdown.h"
#include "gameplay/ui/resolution_dropdown.h"
#include "gameplay/ui/settings_percent_slider.h"
#include "gameplay/ui/settings_stepper.h"
#include "gameplay/ui/settings_toggle.h"

namespace Content {
namespace {

using Orvane::InputType;
using Orvane::Localization;
using TheGame::UI::SettingsPercentSlider;
using TheGame::UI::SettingsStepper;
using TheGame::UI::SettingsToggle;
using Languages = Localization::Languages;

constexpr Engine::Vector2 CardSize{1180, 660};
constexpr float ColumnWidth = 540;
constexpr float LeftColumn = 35;
// 1180 - 35 - 540 = 605. The left column ends at 35 + 540 = 575, which leaves 30 between the two.
constexpr float RightColumn = CardSize.x - 35 - ColumnWidth;
/// Room between a row's name and its control.
constexpr float LabelGap = 16;
constexpr float ControlWidth = 230;
constexpr float RowHeight = 38;
constexpr float ValueWidth = 52;
/// Narrow, so that the plus button is the nearest control to the right of the minus button.
constexpr float StepperWidth = 140;

/// A place on the card: a column's left edge and a distance down from the card's top.
struct Place {
  float Column;
  // Positive downwards; the helpers negate it, because y grows upwards from the card's top edge.
  float Down;
};

void AddHeading(Engine::SceneObject& card, Place at, const std::string& key) {
  Engine::RichText& heading = UiKit::AddLabel(
      UiKit::AddElement(card, "Heading " + key, UiKit::Anchor::TopLeft, {at.Column, -at.Down}, {ColumnWidth, 34}), 26,
      Engine::TextAnchor::MiddleLeft, UiKit::Palette::Gold);
  UiKit::Localize(heading, key);
}

/// A row: the localized name on the left, taking all the room its control leaves, and the
/// rectangle of the control flush right.
Engine::RectTransform& AddRow(Engine::SceneObject& card, Place at, const std::string& key, float controlWidth) {
  // For a stepper in the right column, the name takes 540 - 140 - 16 = 384, from 605 to 989; the
  // control starts at 605 + 540 - 140 = 1005 and ends with the column at 1145.
  const float labelWidth = ColumnWidth - controlWidth - LabelGap;
  Engine::RichText& name = UiKit::AddLabel(
      UiKit::AddElement(card, "Label " + key, UiKit::Anchor::TopLeft, {at.Column, -at.Down}, {labelWidth, RowHeight}),
      20, Engine::TextAnchor::MiddleLeft, UiKit::Palette::DimText);
  UiKit::Localize(name, key);
  const float controlLeft = at.Column + ColumnWidth - controlWidth;
  return UiKit::AddElement(card, key, UiKit::Anchor::TopLeft, {controlLeft, -at.Down}, {controlWidth, RowHeight});
}

// The row is reserved at the full control width and then split: in the left column the slider runs
// from 345 to 523 and its number from 523 to 575, the column's edge. The slider is returned so
// that the caller can add to it, as the audio column does for the focus.
Engine::Slider& AddVolume(Engine::SceneObject& card, Place at, const std::string& key,
                          SettingsPercentSlider::SliderTargetOption target) {
  Engine::RectTransform& row = AddRow(card, at, key, ControlWidth);
  row.SetSizeDelta({ControlWidth - ValueWidth, RowHeight});  // the value stands to its right
  Engine::Slider& slider = UiControls::AddSlider(row);
  slider.GetSceneObject().AddComponent<SettingsPercentSlider>().TargetProperty = target;
  const float valueLeft = at.Column + ColumnWidth - ValueWidth;
  Engine::RectTransform& valueRect =
      UiKit::AddElement(card, key + " Value", UiKit::Anchor::TopLeft, {valueLeft, -at.Down}, {ValueWidth, RowHeight});
  UiKit::AddLabel(valueRect, 20, Engine::TextAnchor::MiddleRight);
  valueRect.GetSceneObject().AddComponent<Orvane::UI::SliderValueToTextRich>().Source = slider;
  return slider;
}

// The control is a square of the row's height, 38 by 38, which leaves 540 - 38 - 16 = 486 for the
// name. No setting is tied here: the caller adds SettingsToggle or FullScreenToggle itself.
Engine::Toggle& AddSwitch(Engine::SceneObject& card, Place at, const std::string& key) {
  Engine::RectTransform& row = AddRow(card, at, key, RowHeight);
  return UiControls::AddToggle(row);
}

// A null `tip` leaves the row without a tooltip. Otherwise the tooltip's text key comes from the
// row's key, "settings_menu_animations" giving "tip_settings_menu_animations", so a row given a
// tip needs that text as well.
void AddSettingsToggle(Engine::SceneObject& card, Place at, const std::string& key,
                       SettingsToggle::ToggleTargetOption target, Orvane::UI::Tooltip* tip) {
  Engine::Toggle& toggle = AddSwitch(card, at, key);
  toggle.GetSceneObject().AddComponent<SettingsToggle>().TargetProperty = target;
  if (tip != nullptr) AddTooltip(toggle.GetSceneObject(), *tip, "tip_" + key, {-300, 14, 0});
}

// One adapter on the number's object serves both buttons. They call the same method, which is not
// told which of them was pressed, so the number on show is what it has to go by.
void AddSensitivity(Engine::SceneObject& card, Place at, const std::string& key,
                    SettingsStepper::StepperTargetOption target, Orvane::UI::Tooltip& tip) {
  const UiControls::Stepper stepper = UiControls::AddStepper(AddRow(card, at, key, StepperWidth));
  auto& adapter = stepper.Number->GetSceneObject().AddComponent<SettingsStepper>();
  adapter.TargetProperty = target;
  adapter.Number = stepper.Number;
  for (Engine::Button* button : {stepper.Minus, stepper.Plus}) {
    button->OnClick.Bind(adapter, &SettingsStepper::TakeShownNumber);
    AddTooltip(button->GetSceneObject(), tip, "tip_" + key, {-300, 14, 0});
  }
}

void AddInputType(Engine::SceneObject& card, Place at) {
  // The 3 matches the number of Choices below; change both together.
  Engine::Dropdown& dropdown = UiControls::AddDropdown(AddRow(card, at, "settings_input", ControlWidth), 3);
  auto& adapter = dropdown.GetSceneObject().AddComponent<TheGame::UI::InputTypeDropdown>();
  adapter.Texts = Engine::AssetStore::Find<Localization>(InterfaceTextsName);
  adapter.Choices = {{InputType::MouseAndKeyboard, "input_mouse_keyboard"},
                     {InputType::Controller, "input_controller"},
                     {InputType::Touchscreen, "input_touchscreen"}};
}

/// Each language is named in its own tongue, so a player lost in a foreign one finds their own.
void AddLanguage(Engine::SceneObject& card, Place at) {
  // The row ends at 576 + 38 = 614 on a card 660 high, so a list opening down would have only 46
  // before the card's edge; it opens up instead. The 7 is the number of languages listed.
  Engine::Dropdown& dropdown =
      UiControls::AddDropdown(AddRow(card, at, "language", ControlWidth), 7, UiControls::ListOpens::Up);
  dropdown.GetSceneObject().AddComponent<TheGame::UI::LanguageDropdown>().LanguagesList = {
      {Languages::EN, "English", nullptr}, {Languages::ZH, "中文", nullptr},    {Languages::RU, "Русский", nullptr},
      {Languages::ES, "Español", nullptr}, {Languages::DE, "Deutsch", nullptr}, {Languages::PT, "Português", nullptr},
      {Languages::FR, "Français", nullptr}};
}

void AddResolution(Engine::SceneObject& card, Place at) {
  // The count is taken from the same default list the component uses, so the two cannot drift
  // apart.
  Engine::Dropdown& dropdown =
      UiControls::AddDropdown(AddRow(card, at, "settings_resolution", ControlWidth),
                              static_cast<int>(TheGame::UI::ResolutionDropdown::DefaultResolutions().size()));
  dropdown.GetSceneObject().AddComponent<TheGame::UI::ResolutionDropdown>();  // the default list
}

void AddAudioColumn(Engine::SceneObject& card) {
  using Target = SettingsPercentSlider::SliderTargetOption;
  AddHeading(card, {LeftColumn, 96}, "settings_audio");
  Engine::Slider& master = AddVolume(card, {LeftColumn, 140}, "settings_master_volume", Target::MasterVolume);
  master.GetSceneObject().AddComponent<Orvane::UI::SelectThisOnEnable>();
  AddVolume(card, {LeftColumn, 188}, "settings_music_volume", Target::MusicVolume);
  AddVolume(card, {LeftColumn, 236}, "settings_sfx_volume", Target::SFXVolume);
  AddVolume(card, {LeftColumn, 284}, "settings_voice_volume", Target::VoiceVolume);
}

void AddDisplayAndControlsColumn(Engine::SceneObject& card, Orvane::UI::Tooltip& tip) {
  using Target = SettingsToggle::ToggleTargetOption;
  // Rows in this column stand 46 apart, 8 more than their height; the language row is set 60 below
  // the last stepper.
  AddHeading(card, {RightColumn, 96}, "settings_display");
  AddResolution(card, {RightColumn, 140});
  AddSwitch(card, {RightColumn, 186}, "settings_full_screen")
      .GetSceneObject()
      .AddComponent<TheGame::UI::FullScreenToggle>();
  AddSettingsToggle(card, {RightColumn, 232}, "settings_post_processing", Target::Postprocessing, &tip);
  AddSettingsToggle(card, {RightColumn, 278}, "settings_menu_animations", Target::AnimMenus, &tip);
  AddSettingsToggle(card, {RightColumn, 324}, "settings_fps_counter", Target::ShowFPS, nullptr);

  using Stepper = SettingsStepper::StepperTargetOption;
  AddHeading(card, {RightColumn, 380}, "settings_controls");
  AddInputType(card, {RightColumn, 424});
  AddSensitivity(card, {RightColumn, 470}, "settings_mouse_sensitivity", Stepper::MouseSensitivity, tip);
  AddSensitivity(card, {RightColumn, 516}, "settings_controller_sensitivity", Stepper::ControllerSensitivity, tip);
  AddLanguage(card, {RightColumn, 576});
}

void AddBackButton(const MenuScreen& menu, Orvane::UI::MenuBase2& returnTo) {
  Engine::RectTransform& rect =
      UiKit::AddElement(*menu.Card, "Back", UiKit::Anchor::BottomLeft, {LeftColumn, 34}, {260, 60});
  Engine::Button& back = UiKit::AddButton(rect, "back", UiKit::Palette::Button, 28);
  // Close is bound before Open, so that the settings leave, and are saved by OnBeforeClose, before
  // `returnTo` takes over.
  back.OnClick.Bind(*menu.Menu, [](Orvane::UI::MenuBase2& current) { current.Close(); });
  back.OnClick.Bind(returnTo, [](Orvane::UI::MenuBase2& previous) { previous.Open(); });
}

}  // namespace

MenuScreen AddSettingsScreen(Engine::Scene& scene, Orvane::UI::MenuBase2& returnTo) {
  // 35 puts this menu above the result cards at 30 and the shop question at 31.
  const MenuScreen menu =
      CreateMenuScreen(scene, MenuNames::Settings, {.SortingOrder = 35, .CardSize = CardSize, .TitleKey = "settings"});
  Orvane::UI::Tooltip& tip = AddTooltipPanel(*menu.Screen);
  AddAudioColumn(*menu.Card);
  AddDisplayAndControlsColumn(*menu.Card, tip);
  AddBackButton(menu, returnTo);
  AddBackKeys(menu, returnTo);
  // Bound to the closing itself rather than to the Back button, so leaving by key saves too.
  menu.Menu->OnBeforeClose.Bind(Orvane::ApplicationSettingsBase::Instance(),
                                [](Orvane::ApplicationSettingsBase& settings) { settings.SaveToFile(true); });
  // Once the menu has closed, its state is no longer Opened, so this does not write the file a
  // second time.
  menu.Screen->AddComponent<SettingsSaver>().Menu = *menu.Menu;
  return menu;
}

}  // namespace Content
