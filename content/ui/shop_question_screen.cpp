/*
 * Builds the purchase question's menu and wires its answers to a ShopPurchaseConfirmation on its
 * screen. That component is given the shop's view, both menus and the question text here, so that
 * it has them before a shop tile can call Ask. Yes runs Accept; No and the two back keys run
 * Decline.
 */
#include "content/ui/shop_question_screen.h"

#include "content/ui/menu_names.h"
#include "content/ui/menu_screen.h"
#include "content/ui/shop_filled_text.h"
#include "content/ui/shop_purchase_confirmation.h"
#include "content/ui/shop_weapon_texts.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/inputs/input_key_handler.h"
#include "framework/ui/menu_base2.h"
#include "framework/ui/select_this_on_enable.h"
#include "framework/ui/text_localizator_rich.h"
#include "gameplay/ui/shop_weapons_view.h"

namespace Content {
namespace {

using UiKit::Anchor;

constexpr Engine::Vector2 CardSize{640, 300};
constexpr Engine::Vector2 AnswerSize{220, 64};

ShopFilledText& AddQuestion(Engine::SceneObject& card) {
  Engine::RichText& label =
      UiKit::AddLabel(UiKit::AddElement(card, "Question", Anchor::Top, {0, -36}, {CardSize.x - 60, 130}), 34,
                      Engine::TextAnchor::MiddleCenter);
  auto& localizer = UiKit::Localize(label, ShopWeaponTexts::BuyQuestionKey);
  auto& question = label.GetSceneObject().AddComponent<ShopFilledText>();
  question.Localizer = localizer;
  // Without this the player would see the bare "{weapon}" and "{coins}" marks, since the localizer
  // writes the sentence unfilled.
  localizer.OnTranslated.Bind(question, &ShopFilledText::FillBlanks);
  return question;
}

}  // namespace

ShopPurchaseConfirmation& AddShopQuestionScreen(Engine::Scene& scene, const MenuScreen& shop,
                                                TheGame::UI::ShopWeaponsView& view) {
  const MenuScreen menu = CreateMenuScreen(scene, MenuNames::ShopQuestion,
                                           MenuLook{.SortingOrder = 31, .CardSize = CardSize, .TitleKey = {}});
  Engine::SceneObject& card = *menu.Card;
  auto& confirmation = menu.Screen->AddComponent<ShopPurchaseConfirmation>();
  confirmation.Shop = view;
  confirmation.ShopMenu = *shop.Menu;
  confirmation.QuestionMenu = *menu.Menu;
  confirmation.Question = AddQuestion(card);

  // With a width of 220 and centres at -130 and 130, the answers span -240 to -20 and 20 to 240:
  // 40 apart, and 80 from the sides of the 640 card.
  Engine::Button& yes = UiKit::AddButton(UiKit::AddElement(card, "Yes", Anchor::Bottom, {-130, 36}, AnswerSize), "yes");
  // Yes has the focus when the question shows, so Return or the controller's A accepts without any
  // move first.
  yes.GetSceneObject().AddComponent<Orvane::UI::SelectThisOnEnable>();
  yes.OnClick.Bind(confirmation, &ShopPurchaseConfirmation::Accept);
  Engine::Button& no = UiKit::AddButton(UiKit::AddElement(card, "No", Anchor::Bottom, {130, 36}, AnswerSize), "no",
                                        UiKit::Palette::QuietButton);
  no.OnClick.Bind(confirmation, &ShopPurchaseConfirmation::Decline);

  for (const Engine::KeyCode key : {Engine::KeyCode::Escape, Engine::KeyCode::JoystickButton1}) {
    OnMenuKey(AddMenuKey(menu, key), confirmation, [](ShopPurchaseConfirmation& c) { c.Decline(); });
  }
  return confirmation;
}

}  // namespace Content
