#include "content/ui/save_notice_screen.h"

#include "content/ui/save_notice_banner.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Content {
namespace {

constexpr int SortingOrder = 60;  // above every menu and card
// Top right, below the level's top bar and clear of the title menu's card.
constexpr Engine::Vector2 BannerSize{640, 112};
constexpr Engine::Vector2 BannerPosition{-16, -72};
constexpr Engine::Color BannerColor{0.16f, 0.05f, 0.03f, 0.94f};

}  // namespace

SaveNoticeBanner& AddSaveNoticeScreen(Engine::Scene& scene) {
  Engine::SceneObject& screen = UiKit::CreateScreen(scene, "Save Notice", SortingOrder);
  Engine::RectTransform& banner =
      UiKit::AddElement(screen, "Banner", UiKit::Anchor::TopRight, BannerPosition, BannerSize);
  // Only a word to read: the pointer goes through to the menus below.
  UiKit::AddPanel(banner, BannerColor).SetRaycastTarget(false);
  Engine::RectTransform& stripe =
      UiKit::AddElement(banner.GetSceneObject(), "Stripe", UiKit::Anchor::Left, {0, 0}, {8, BannerSize.y});
  UiKit::AddPanel(stripe, UiKit::Palette::Gold).SetRaycastTarget(false);
  Engine::RichText& text =
      UiKit::AddLabel(UiKit::AddFill(banner.GetSceneObject(), "Text", 16), 21, Engine::TextAnchor::MiddleCenter);
  auto& notice = banner.GetSceneObject().AddComponent<SaveNoticeBanner>();
  notice.Group = banner.GetSceneObject().AddComponent<Engine::CanvasGroup>();
  notice.Group->SetBlocksRaycasts(false);
  notice.Text = UiKit::Localize(text, "");
  return notice;
}

}  // namespace Content
