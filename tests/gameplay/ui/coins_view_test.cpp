/*
 * Checks that a coin label shows the stored balance when it starts and then follows change
 * notifications from the store. The tests never hand the store to the view, which finds it by
 * itself, so SetUp creates the store before any view. Changes go in through SetCoins and come out
 * as the label's text.
 */
#include "gameplay/ui/coins_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/persistent_data_storage.h"

using TheGame::PersistentDataStorage;
using TheGame::UI::CoinsView;

namespace {

class CoinsViewTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Progress = &Engine::AssetStore::Create<PersistentDataStorage>();
  }

  /// A view authored inactive with its label, then brought to life.
  CoinsView& MakeView(const std::string& name = "Coins") {
    Engine::RichText& label =
        MakeElement(Root(), name, {0, 0}, {100, 30}).GetSceneObject().AddComponent<Engine::RichText>();
    Engine::SceneObject& object = label.GetSceneObject();
    object.SetActive(false);
    CoinsView& view = object.AddComponent<CoinsView>();
    view.ValueText = label;
    object.SetActive(true);
    return view;
  }

  static std::string Shown(const CoinsView& view) { return view.ValueText->GetText(); }

  PersistentDataStorage* Progress = nullptr;
};

TEST_F(CoinsViewTest, ShowsTheBalanceAtCreationAndFollowsEveryChange) {
  // Set before the view exists, so the first text must come from the view's own start and not from
  // a change notification.
  Progress->SetCoins(1250);
  CoinsView& view = MakeView();
  EXPECT_EQ(Shown(view), "1250");
  Progress->SetCoins(1300);
  EXPECT_EQ(Shown(view), "1300");
  Progress->SetCoins(-5);
  EXPECT_EQ(Shown(view), "-5");
}

TEST_F(CoinsViewTest, WhileDisabledItKeepsTheOldNumberAndEnablingDoesNotRefresh) {
  Progress->SetCoins(10);
  CoinsView& view = MakeView();
  view.SetEnabled(false);
  Progress->SetCoins(20);
  EXPECT_EQ(Shown(view), "10");
  // Enabling subscribes again but does not read the balance, so 10 stays until the next change.
  view.SetEnabled(true);
  EXPECT_EQ(Shown(view), "10");
  Progress->SetCoins(30);
  EXPECT_EQ(Shown(view), "30");
}

TEST_F(CoinsViewTest, ADestroyedCopyLeavesTheOriginalFollowingTheStore) {
  CoinsView& view = MakeView();
  // Original and copy both follow the store; destroying the copy must end its own subscription and
  // leave the original's alone.
  Engine::SceneObject& copy = Engine::Instantiate(view.GetSceneObject(), &Root().GetTransform(), false);
  Engine::Object::DestroyImmediately(&copy);
  Progress->SetCoins(42);
  EXPECT_EQ(Shown(view), "42");
  Engine::Object::DestroyImmediately(&view.GetSceneObject());
  Progress->SetCoins(43);  // a destroyed view is no longer called
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(CoinsViewTest, AMissingLabelIsLoggedWithoutStoppingTheCoinChange) {
  CoinsView& view = MakeView();
  // Cleared after the view has started, so the failure happens inside the change notification and
  // not at startup.
  view.ValueText = nullptr;
  Progress->SetCoins(7);
  // The store keeps the new balance even though a listener failed, and the failure is logged once.
  EXPECT_EQ(Progress->Coins(), 7);
  EXPECT_EQ(Log.Errors().size(), 1u);
}

}  // namespace
