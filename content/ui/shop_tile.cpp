/*
 * Builds one weapon's tile as a small tree of interface objects and joins its components by
 * reference. `AddShopTile` runs the helpers in an order their links need: the price label exists
 * before the Unlock button, whose offer recolours it, and the row component comes after the
 * toggle, button and label it is given. The weapon's key is copied into both the offer and the
 * row, so the two speak of the same weapon. Nothing here asks whether the weapon is owned or
 * current; the tile is built the same way in either case.
 */
#include "content/ui/shop_tile.h"

#include "content/ui/focus_outline.h"
#include "content/ui/shop_unlock_offer.h"
#include "content/ui/shop_weapon_texts.h"
#include "content/ui/tooltip_panel.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "content/weapon_preview.h"
#include "content/weapon_preview_stage.h"
#include "content/weapon_skin_plan.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/color_block.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "framework/ui/graphic_color_switcher.h"
#include "gameplay/ui/shop_weapon_toggle.h"

namespace Content {
namespace {

using UiKit::Anchor;

constexpr Engine::Vector2 ShopTileSize{380, 250};

constexpr Engine::Color SelectedFrame{0.5f, 0.32f, 0.1f, 0.95f};
constexpr Engine::Color PlainFrame{0.13f, 0.15f, 0.2f, 0.95f};
constexpr Engine::Color SelectedText{0.55f, 1.0f, 0.55f, 1};
/// The Unlock button and the "Selected" mark share the tile's bottom-right corner: a tile shows one
/// of them at most.
constexpr Engine::Vector2 StatePosition{-12, 10};
// The width is fitted to the price beside it: in a 380 wide tile this box spans 178 to 368 from
// the left, and the price label ends at 56 + 120 = 176. A wider box or a longer label would make
// them overlap.
constexpr Engine::Vector2 StateSize{190, 48};
constexpr Engine::Vector2 PreviewSize{222, 148};
/// Tiles of the right-hand column open their tooltip to the left of the pointer, inside the screen.
constexpr float RightColumnStart = 200;

/// The tile's frame lights up while its weapon is the current one.
Engine::Toggle& AddFrameToggle(Engine::RectTransform& tile, Engine::ToggleGroup& group) {
  Engine::Image& frame = UiKit::AddPanel(tile, PlainFrame);
  auto& toggle = tile.GetSceneObject().AddComponent<Engine::Toggle>();
  toggle.SetTargetGraphic(&frame);
  Engine::ColorBlock tints;
  // Factors above 1 brighten the frame and those below 1 darken it, so hover, focus and press stay
  // visible on both the plain and the lit colour.
  tints.HighlightedColor = {1.3f, 1.3f, 1.3f, 1};
  tints.SelectedColor = {1.5f, 1.45f, 1.3f, 1};
  tints.PressedColor = {0.8f, 0.8f, 0.8f, 1};
  toggle.SetColors(tints);
  AddFocusOutline(tile);
  toggle.SetGroup(&group);
  auto& lit = tile.GetSceneObject().AddComponent<Orvane::UI::GraphicColorSwitcher>();
  lit.SwitchedOnColor = SelectedFrame;
  lit.SwitchedOffColor = PlainFrame;
  // The switcher hears of the toggle only through `OnValueChanged`, so its first state is set by
  // hand to match the plain colour the panel was made with.
  lit.SetSwitchedOn(false);
  toggle.OnValueChanged.Bind(lit, [](Orvane::UI::GraphicColorSwitcher& switcher, bool on) { switcher.Switch(on); });
  return toggle;
}

void AddName(Engine::SceneObject& tile, const WeaponSkinPlan& plan) {
  Engine::RichText& name =
      UiKit::AddLabel(UiKit::AddElement(tile, "Name", Anchor::Top, {0, -8}, {ShopTileSize.x - 20, 36}), 26,
                      Engine::TextAnchor::MiddleCenter);
  UiKit::Localize(name, ShopWeaponTexts::NameKey(plan.Key));
}

void AddPreview(Engine::SceneObject& tile, const WeaponSkinPlan& plan, int slot) {
  Engine::RectTransform& rect = UiKit::AddElement(tile, "Preview", Anchor::Top, {0, -46}, PreviewSize);
  auto& picture = rect.GetSceneObject().AddComponent<Engine::Image>();
  // The picture covers much of the tile, and the whole tile is the toggle: letting the pointer
  // through keeps a click on the weapon working as a click on the tile.
  picture.SetRaycastTarget(false);
  const WeaponPreviewStage stage = AddWeaponPreviewStage(*tile.GetScene(), plan, slot);
  auto& preview = rect.GetSceneObject().AddComponent<WeaponPreview>();
  preview.Stage = stage.Root;
  preview.View = stage.View;
  preview.Picture = picture;
}

// Leaves the label without text and returns it, because two components share it: the unlock offer,
// which sets its colour, and the tile's row.
Engine::RichText& AddPrice(Engine::SceneObject& tile) {
  UiKit::AddIcon(UiKit::AddElement(tile, "Coin", Anchor::BottomLeft, {14, 16}, {36, 36}), UiIcons::Coin(),
                 UiKit::Palette::Gold);
  return UiKit::AddLabel(UiKit::AddElement(tile, "Price", Anchor::BottomLeft, {56, 12}, {120, 44}), 28,
                         Engine::TextAnchor::MiddleLeft, UiKit::Palette::Gold);
}

Engine::Button& AddUnlockButton(Engine::SceneObject& tile, const WeaponSkinPlan& plan, Engine::RichText& price,
                                const ShopTileLinks& links) {
  Engine::Button& button =
      UiKit::AddButton(UiKit::AddElement(tile, "Unlock", Anchor::BottomRight, StatePosition, StateSize), "unlock",
                       UiKit::Palette::Button, 24);
  // The offer sits on the button's own object, so it is enabled and disabled along with the button
  // and follows the coins only in between.
  auto& offer = button.GetSceneObject().AddComponent<ShopUnlockOffer>();
  offer.Key = plan.Key;
  offer.UnlockButton = button;
  offer.PriceText = price;
  // Either of these may be null; the offer tests both before use.
  offer.Confirmation = links.Confirmation;
  offer.Notice = links.Notice;
  button.OnClick.Bind(offer, &ShopUnlockOffer::Offer);
  return button;
}

/// "Selected", shown by the toggle as its check mark.
Engine::RichText& AddSelectedMark(Engine::SceneObject& tile) {
  Engine::RichText& mark =
      UiKit::AddLabel(UiKit::AddElement(tile, "Selected", Anchor::BottomRight, StatePosition, StateSize), 26,
                      Engine::TextAnchor::MiddleCenter, SelectedText);
  UiKit::Localize(mark, "selected");
  return mark;
}

}  // namespace

TheGame::UI::ShopWeaponToggle& AddShopTile(Engine::SceneObject& grid, const WeaponSkinPlan& plan, int slot,
                                           Engine::Vector2 position, const ShopTileLinks& links) {
  // Slots count from 0 and the object names from 1, so slot 0 is "Weapon 1". `links.Group` and
  // `links.Tooltips` are dereferenced below and must not be null.
  Engine::RectTransform& rect =
      UiKit::AddElement(grid, "Weapon " + std::to_string(slot + 1), Anchor::Top, position, ShopTileSize);
  Engine::SceneObject& tile = rect.GetSceneObject();
  Engine::Toggle& toggle = AddFrameToggle(rect, *links.Group);
  AddName(tile, plan);
  AddPreview(tile, plan, slot);
  Engine::RichText& price = AddPrice(tile);
  toggle.SetCheckmark(&AddSelectedMark(tile));
  Engine::Button& unlock = AddUnlockButton(tile, plan, price, links);

  auto& row = tile.AddComponent<TheGame::UI::ShopWeaponToggle>();
  row.Key = plan.Key;
  row.TargetToggle = toggle;
  row.UnlockButton = unlock;
  row.PriceText = price;
  // The panel's pivot is its bottom-left corner, so opening to the left means moving it by its own
  // width of 340 plus the usual gap of 18, which gives -358. A tile at x = 400 gets that offset;
  // one at exactly 200 still opens to the right.
  const Engine::Vector3 tooltipOffset =
      position.x > RightColumnStart ? Engine::Vector3{-358, 14, 0} : Engine::Vector3{18, 14, 0};
  AddTooltip(tile, *links.Tooltips, ShopWeaponTexts::TraitsKey(plan.Key), tooltipOffset);
  return row;
}

}  // namespace Content
