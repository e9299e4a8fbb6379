/*
 * Builds the weapon shop: a card with the coin balance, a notice line, a grid of weapon tiles and
 * a Back button. Each plan of the skin catalog becomes a tile, placed by its order in the catalog
 * and listed in the ShopWeaponsView. The tiles share one set of links to the notice, the purchase
 * question, the toggle group and the tooltip panel, so those are made before the loop that adds
 * the tiles.
 */
#include "content/ui/shop_screen.h"

#include <stdexcept>

#include "content/ui/menu_names.h"
#include "content/ui/shop_filled_text.h"
#include "content/ui/shop_purchase_confirmation.h"
#include "content/ui/shop_question_screen.h"
#include "content/ui/shop_tile.h"
#include "content/ui/shop_weapon_texts.h"
#include "content/ui/tooltip_panel.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "content/weapon_skin_plan.h"
#include "engine/assets/asset_store.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/toggle_group.h"
#include "framework/ui/menu_base2.h"
#include "framework/ui/select_this_on_enable.h"
#include "framework/ui/text_localizator_rich.h"
#include "gameplay/ui/coins_view.h"
#include "gameplay/ui/shop_weapons_view.h"

namespace Content {
namespace {

using UiKit::Anchor;

constexpr Engine::Vector2 CardSize{1220, 690};
constexpr int Columns = 3;
constexpr float ColumnSpacing = 400;
constexpr float FirstRowTop = -96;
constexpr float RowSpacing = 265;
constexpr Engine::Color NoticeColor{1.0f, 0.55f, 0.45f, 1};

// The reference points into the catalog asset, so it is good only as long as that catalog lives. A
// missing catalog stops the building here instead of giving an empty shop.
const std::vector<WeaponSkinPlan>& ShopWeapons() {
  const auto* catalog = Engine::AssetStore::Find<WeaponSkinCatalog>(WeaponSkinCatalog::AssetName);
  if (catalog == nullptr)
    throw std::runtime_error("The weapon shop needs the weapon skins; load the data assets first.");
  return catalog->Plans;
}

/// The balance in the card's top-right corner, fresh each time the shop opens and following every change.
void AddBalance(const MenuScreen& shop) {
  Engine::RectTransform& badge = UiKit::AddElement(*shop.Card, "Coins", Anchor::TopRight, {-24, -24}, {210, 54});
  UiKit::AddPanel(badge, UiKit::Palette::Shade).SetRaycastTarget(false);
  UiKit::AddIcon(UiKit::AddElement(badge.GetSceneObject(), "Icon", Anchor::Left, {8, 0}, {38, 38}), UiIcons::Coin(),
                 UiKit::Palette::Gold);
  Engine::RichText& value =
      UiKit::AddLabel(UiKit::AddElement(badge.GetSceneObject(), "Value", Anchor::Left, {54, 0}, {148, 54}), 32,
                      Engine::TextAnchor::MiddleLeft, UiKit::Palette::Gold);
  auto& view = value.GetSceneObject().AddComponent<TheGame::UI::CoinsView>();
  view.ValueText = value;
  shop.Menu->OnBeforeOpen.Bind(view, &TheGame::UI::CoinsView::RefreshView);
}

/// The line beside Back that says why a weapon cannot be bought; hidden until an Unlock button needs it.
ShopFilledText& AddNotice(const MenuScreen& shop) {
  // The line is 1220 - 280 = 940 wide and ends 24 from the card's right edge, so it starts at 256;
  // Back ends at 24 + 210 = 234, which leaves 22 between them.
  Engine::RichText& label =
      UiKit::AddLabel(UiKit::AddElement(*shop.Card, "Notice", Anchor::BottomRight, {-24, 18}, {CardSize.x - 280, 56}),
                      26, Engine::TextAnchor::MiddleCenter, NoticeColor);
  auto& localizer = UiKit::Localize(label, ShopWeaponTexts::NeedMoreKey);
  auto& notice = label.GetSceneObject().AddComponent<ShopFilledText>();
  notice.Localizer = localizer;
  localizer.OnTranslated.Bind(notice, &ShopFilledText::FillBlanks);
  label.GetSceneObject().SetActive(false);
  // Hiding the line once at the start is not enough: a notice shown during one visit would still
  // be there at the next.
  shop.Menu->OnBeforeOpen.Bind(label.GetSceneObject(), [](Engine::SceneObject& line) { line.SetActive(false); });
  return notice;
}

void AddBackButton(const MenuScreen& shop, Orvane::UI::MenuBase2& returnTo) {
  Engine::Button& back =
      UiKit::AddButton(UiKit::AddElement(*shop.Card, "Back", Anchor::BottomLeft, {24, 18}, {210, 56}), "back",
                       UiKit::Palette::QuietButton);
  back.OnClick.Bind(*shop.Menu, [](Orvane::UI::MenuBase2& menu) { menu.Close(); });
  back.OnClick.Bind(returnTo, [](Orvane::UI::MenuBase2& menu) { menu.Open(); });
}

// Slots fill a row from left to right, then go down. Slot 4 gives column 1 and row 1, so x = 400 *
// 0 = 0 and y = -96 - 265 = -361. Taking 1 from the column centres the grid only while Columns is
// 3.
Engine::Vector2 TilePosition(int slot) {
  const int column = slot % Columns;
  const int row = slot / Columns;
  return {ColumnSpacing * static_cast<float>(column - 1), FirstRowTop - RowSpacing * static_cast<float>(row)};
}

}  // namespace

MenuScreen AddShopScreen(Engine::Scene& scene, Orvane::UI::MenuBase2& returnTo) {
  const MenuScreen shop = CreateMenuScreen(scene, MenuNames::Shop, {.CardSize = CardSize, .TitleKey = "shop"});
  // On the screen itself, so that it brings the rows in line before they show.
  auto& view = shop.Screen->AddComponent<TheGame::UI::ShopWeaponsView>();
  // Made before the question's keys, so they read each frame's keys first: the Escape that answers
  // the question is then not heard again by the shop, which listens from that moment.
  AddBackKeys(shop, returnTo);
  AddBalance(shop);
  ShopTileLinks links;
  links.Notice = &AddNotice(shop);
  links.Confirmation = &AddShopQuestionScreen(scene, shop, view);

  Engine::SceneObject& grid = UiKit::AddFill(*shop.Card, "Weapons").GetSceneObject();
  links.Group = &grid.AddComponent<Engine::ToggleGroup>();
  links.Tooltips = &AddTooltipPanel(*shop.Screen);
  int slot = 0;
  for (const WeaponSkinPlan& plan : ShopWeapons()) {
    // This list is where ShopPurchaseConfirmation later finds the tile to focus, by its weapon.
    view.Toggles.emplace_back(AddShopTile(grid, plan, slot, TilePosition(slot), links));
    ++slot;
  }
  // The focus an opening starts with; after a purchase question, the confirmation moves it to the
  // weapon asked about.
  view.Toggles.front()->GetSceneObject().AddComponent<Orvane::UI::SelectThisOnEnable>();
  AddBackButton(shop, returnTo);
  return shop;
}

}  // namespace Content
