/*
 * Checks how a MenuFinder picks a menu by its FindBy rule and passes calls on to it. The tests
 * make their menus first and the finder afterwards, because the search runs when the finder's
 * object becomes active. Results are read from finder.Menu, from the menu's own state and from the
 * Journal that the fixture's listeners fill. Menu animations are switched off, so a state can be
 * checked right after a call without running frames.
 */
#include "framework/ui/menu_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/component_search_rule.h"
#include "menu_fixture.h"

using Orvane::ComponentSearchRule;
using Orvane::UI::MenuBase2;
using Orvane::UI::MenuFinder;
using Condition = ComponentSearchRule::SearchCondition;
using SearchType = ComponentSearchRule::SearchType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MenuFinderTest : public MenuTests::MenuFixture {
 public:
  void SetUp() override {
    MenuFixture::SetUp();
    // Settings is created by the base SetUp, so this call must come after it.
    Settings->SetAnimMenus(false);
  }

  /// A finder with `rule`, enabled (and so searching) unless `active` is false.
  MenuFinder& MakeFinder(ComponentSearchRule rule, bool active = true) {
    Engine::SceneObject& object = TestScene().CreateObject("Button");
    // Adding a component to an active object enables it at once, and the finder would then search
    // with a blank rule. Keeping the object inactive lets FindBy be set first.
    object.SetActive(false);
    auto& finder = object.AddComponent<MenuFinder>();
    finder.FindBy = std::move(rule);
    object.SetActive(active);
    return finder;
  }
};

TEST_F(MenuFinderTest, FindsTheFirstMenuTheRuleAcceptsAmongActiveAndInactiveMenus) {
  struct Case {
    const char* Name;
    ComponentSearchRule Rule;
    const char* Expected;
  };
  MakeMenu("MainMenu", true);
  MakeMenu("PauseMenu");
  MakeMenu("ShopPanel");
  // The lower-case "pausemenu" has to find "PauseMenu", so name matching ignores case. The class
  // name rule fits all three menus, and the one made first wins.
  const Case cases[] = {
      {"BlankTakesFirst", {}, "MainMenu"},
      {"ByNameOfInactive", {"pausemenu", Condition::Equals, SearchType::ByObjectName}, "PauseMenu"},
      {"ByEnding", {"Panel", Condition::EndsWith, SearchType::ByObjectName}, "ShopPanel"},
      {"ByClassName", {"MenuBase2", Condition::Equals, SearchType::ByClassName}, "MainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MenuFinder& finder = MakeFinder(c.Rule);
    ASSERT_TRUE(finder.Menu);
    EXPECT_EQ(finder.Menu->GetSceneObject().Name(), c.Expected);
  }
}

TEST_F(MenuFinderTest, ForwardsEveryOperationToItsMenu) {
  MenuBase2& menu = MakeMenu("Pause");
  MenuFinder& finder = MakeFinder({"Pause", Condition::Equals, SearchType::ByObjectName});

  finder.Open();
  EXPECT_EQ(menu.CurrentState(), MenuBase2::MenuStates::Opened);
  finder.Close(false);
  EXPECT_EQ(menu.CurrentState(), MenuBase2::MenuStates::Closed);
  finder.Switch();
  EXPECT_EQ(menu.CurrentState(), MenuBase2::MenuStates::Opened);
  finder.Switch(false);
  finder.Open(true);
  finder.Close();
  // Three rounds of six events give 18 entries: Open with Close(false), Switch with Switch(false),
  // then Open(true) with Close().
  EXPECT_THAT(Journal,
              ElementsAre("Pause:BeforeOpen", "Pause:OpenStarted", "Pause:OpenCompleted", "Pause:BeforeClose",
                          "Pause:CloseStarted", "Pause:CloseCompleted", "Pause:BeforeOpen", "Pause:OpenStarted",
                          "Pause:OpenCompleted", "Pause:BeforeClose", "Pause:CloseStarted", "Pause:CloseCompleted",
                          "Pause:BeforeOpen", "Pause:OpenStarted", "Pause:OpenCompleted", "Pause:BeforeClose",
                          "Pause:CloseStarted", "Pause:CloseCompleted"));
}

TEST_F(MenuFinderTest, WithoutAMatchEveryCallIsIgnored) {
  MenuBase2& menu = MakeMenu("Pause");
  // The rule asks for "Shop" while the scene holds only "Pause", so the untouched menu proves that
  // no call reaches a menu the rule rejects.
  MenuFinder& finder = MakeFinder({"Shop", Condition::Equals, SearchType::ByObjectName});

  EXPECT_FALSE(finder.Menu);
  finder.Open();
  finder.Open(false);
  finder.Switch();
  finder.Switch(true);
  finder.Close();
  finder.Close(true);
  EXPECT_EQ(menu.CurrentState(), MenuBase2::MenuStates::Closed);
  EXPECT_THAT(Journal, IsEmpty());
}

TEST_F(MenuFinderTest, KeepsAFoundMenuAndSearchesAgainOnlyOnceItIsGone) {
  MenuBase2& first = MakeMenu("Menu_A");
  MenuFinder& finder = MakeFinder({"Menu_", Condition::StartsWith, SearchType::ByObjectName});
  ASSERT_EQ(finder.Menu.Get(), &first);

  MenuBase2& second = MakeMenu("Menu_B");
  finder.GetSceneObject().SetActive(false);
  finder.GetSceneObject().SetActive(true);
  EXPECT_EQ(finder.Menu.Get(), &first);

  // Immediate destruction empties the finder's reference without a frame having to run, so the
  // next enabling searches again and "Menu_B" is the match that remains.
  Engine::Object::DestroyImmediately(&first.GetSceneObject());
  finder.GetSceneObject().SetActive(false);
  finder.GetSceneObject().SetActive(true);
  EXPECT_EQ(finder.Menu.Get(), &second);
}

}  // namespace
