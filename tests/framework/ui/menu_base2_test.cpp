/*
 * Checks how a menu moves between opened and closed, with and without animation, and how scene
 * loads set its initial state. Open and Close change the state and the shared list of opened menus
 * within the call, while an animated transition raises its completed event later, once a routine
 * sees the animator in the target state. The close action, such as disabling or destroying the
 * object, follows that event. The fixture records events as "name:event" in Journal, so most tests
 * compare its exact order and clear it after their preparation.
 */
#include "framework/ui/menu_base2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "framework/exceptions.h"
#include "menu_fixture.h"

using Orvane::UI::MenuBase2;
using MenuStates = MenuBase2::MenuStates;
using CloseAction = MenuBase2::CloseAction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

/// Opens the protected forced transitions to the tests.
class ForcedMenu : public MenuBase2 {
 public:
  using MenuBase2::ForceClose;
  using MenuBase2::ForceOpen;
};

class MenuBase2Test : public MenuTests::MenuFixture {
 public:
  /// Frames until `done` holds (at most `limit`); returns how many ran.
  template <class F>
  int FramesUntil(F done, int limit = 120) {
    int frames = 0;
    // The condition is tested before each frame, so nothing runs if it already holds. Reaching the
    // limit is not reported as a failure; the caller has to check the outcome itself.
    while (!done() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }

  bool Logged(const std::string& entry) const {
    for (const std::string& line : Journal) {
      if (line == entry) return true;
    }
    return false;
  }
};

TEST_F(MenuBase2Test, WithoutAnimationOpenAndCloseCompleteWithinTheCallEvenWithAStartDelay) {
  struct Case {
    const char* Name;
    bool AnimMenus;
    bool Animate;
  };
  // Each case removes the animation in a different way: the first through the global setting,
  // although the call asks for animation, the second through the argument, although the setting
  // allows it.
  const Case cases[] = {{"SettingOff", false, true}, {"NotAnimated", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Journal.clear();
    Settings->SetAnimMenus(c.AnimMenus);
    MenuBase2& menu = MakeMenu(c.Name);
    // The two-second delays apply to the case with the setting off. Completion within the call
    // there shows that the delays are skipped along with the animation.
    menu.OpenStartDelay = c.AnimMenus ? 0 : 2;
    menu.CloseStartDelay = c.AnimMenus ? 0 : 2;

    menu.Open(c.Animate);
    EXPECT_EQ(menu.CurrentState(), MenuStates::Opened);
    EXPECT_TRUE(menu.GetSceneObject().ActiveSelf());
    EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(&menu));
    EXPECT_EQ(Shown(menu), "Opened");

    menu.Close(c.Animate);
    EXPECT_EQ(menu.CurrentState(), MenuStates::Closed);
    EXPECT_FALSE(menu.GetSceneObject().ActiveSelf());
    EXPECT_THAT(MenuBase2::OpenedMenus(), IsEmpty());
    const std::string n = c.Name;
    EXPECT_THAT(Journal, ElementsAre(n + ":BeforeOpen", n + ":OpenStarted", n + ":OpenCompleted", n + ":BeforeClose",
                                     n + ":CloseStarted", n + ":CloseCompleted"));
  }
}

TEST_F(MenuBase2Test, AnimatedOpenCompletesOnlyWhenTheAnimatorReachesTheOpenedState) {
  MenuBase2& menu = MakeMenu("Main");

  menu.Open();
  // The menu counts as opened from the start of the animation, and other code can find it in the
  // list before OpenCompleted is raised.
  EXPECT_EQ(menu.CurrentState(), MenuStates::Opened);
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(&menu));
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeOpen", "Main:OpenStarted"));

  const int frames = FramesUntil([&] { return Shown(menu) == "Opened"; });
  EXPECT_GT(frames, 1);
  EXPECT_FALSE(Logged("Main:OpenCompleted")) << "completion must wait for the routine to see the state";
  // The routine notices the animator's state one frame after it is reached, so one more frame is
  // needed for the event.
  Frames(1);
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeOpen", "Main:OpenStarted", "Main:OpenCompleted"));
}

TEST_F(MenuBase2Test, AnimatedCloseDisablesTheObjectOnlyAfterTheClosedStateIsReached) {
  MenuBase2& menu = MakeMenu("Main");
  // Opening without animation completes within the call, so after the clear the journal holds
  // nothing but entries of the close.
  menu.Open(false);
  Journal.clear();

  menu.Close();
  EXPECT_EQ(menu.CurrentState(), MenuStates::Closed);
  EXPECT_THAT(MenuBase2::OpenedMenus(), IsEmpty());
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeClose", "Main:CloseStarted"));

  FramesUntil([&] { return Shown(menu) == "Closed"; });
  // The object has to stay active until the routine has seen the closed pose, because disabling it
  // earlier would cut the animation short.
  EXPECT_TRUE(menu.GetSceneObject().ActiveSelf());
  Frames(1);
  EXPECT_FALSE(menu.GetSceneObject().ActiveSelf());
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeClose", "Main:CloseStarted", "Main:CloseCompleted"));
}

TEST_F(MenuBase2Test, MenuAnimationsPlayWhileTheGameIsPausedButTheStartDelayWaits) {
  MenuBase2& menu = MakeMenu("Main");
  menu.OpenStartDelay = 0.5f;
  Engine::Time::SetScale(0);

  menu.Open();
  Frames(60);
  // BeforeOpen is raised ahead of the delay. The delay runs in scaled time, so sixty frames at
  // scale 0 do not bring OpenStarted any closer.
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeOpen"));

  Engine::Time::SetScale(1);
  FramesUntil([&] { return Logged("Main:OpenStarted"); });
  // The game is paused again right after the start, so the animation can reach its end only by
  // running in unscaled time.
  Engine::Time::SetScale(0);
  FramesUntil([&] { return Logged("Main:OpenCompleted"); });
  EXPECT_TRUE(Logged("Main:OpenCompleted"));
  EXPECT_EQ(Shown(menu), "Opened");
}

TEST_F(MenuBase2Test, OpenOnAnOpenedMenuAndCloseOnAClosedOneChangeNothing) {
  MenuBase2& closed = MakeMenu("Closed");
  closed.Close();
  closed.Close(false);
  EXPECT_FALSE(closed.GetSceneObject().ActiveSelf());

  MenuBase2& opening = MakeMenu("Opening");
  opening.Open();
  Journal.clear();
  opening.Open();
  // Asking for no animation does not hurry a transition that is already running: the menu counts
  // as opened, so the call is ignored and a single OpenCompleted follows.
  opening.Open(false);
  FramesUntil([&] { return Logged("Opening:OpenCompleted"); });
  EXPECT_THAT(Journal, ElementsAre("Opening:OpenCompleted"));
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(&opening));
}

TEST_F(MenuBase2Test, AnimatedOpenCompletesWithinTheCallWhenTheAnimatorAlreadyShowsTheOpenedState) {
  MenuBase2& menu = MakeMenu("Main", true);
  // The animator is put into the target state by hand, so the routine has nothing to wait for and
  // finishes inside Open.
  menu.GetComponent<Engine::Animator>()->Play("Opened");

  menu.Open();
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeOpen", "Main:OpenStarted", "Main:OpenCompleted"));
}

TEST_F(MenuBase2Test, OpeningDuringAnAnimatedCloseAbandonsTheCloseAndItsAction) {
  MenuBase2& menu = MakeMenu("Main");
  menu.Open(false);
  menu.Close();
  Frames(2);
  Journal.clear();

  menu.Open();
  FramesUntil([&] { return Logged("Main:OpenCompleted"); }, 300);
  // The extra frames give the abandoned close time to show itself, had it survived, by raising
  // CloseCompleted or disabling the object.
  Frames(60);
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeOpen", "Main:OpenStarted", "Main:OpenCompleted"));
  EXPECT_TRUE(menu.GetSceneObject().ActiveSelf());
  EXPECT_EQ(Shown(menu), "Opened");
  EXPECT_FALSE(menu.GetComponent<Engine::Animator>()->GetBool("Close")) << "the new routine resets both triggers";
}

TEST_F(MenuBase2Test, SwitchTogglesByStateWithTheMenuDefaults) {
  Settings->SetAnimMenus(true);
  MenuBase2& menu = MakeMenu("Main");
  // Switch without an argument takes its choice from these two flags; an argument, as in
  // Switch(true) below, overrides them.
  menu.NeedOpenAnimation = false;
  menu.NeedCloseAnimation = false;

  menu.Switch();
  EXPECT_EQ(menu.CurrentState(), MenuStates::Opened);
  EXPECT_TRUE(Logged("Main:OpenCompleted"));
  menu.Switch();
  EXPECT_FALSE(menu.GetSceneObject().ActiveSelf());
  menu.Switch(true);
  EXPECT_EQ(menu.CurrentState(), MenuStates::Opened);
  EXPECT_EQ(Journal.back(), "Main:OpenStarted") << "Switch(true) animates";
}

TEST_F(MenuBase2Test, CloseOnAnInactiveMenuCompletesAtOnce) {
  MenuBase2& menu = MakeMenu("Main");
  menu.WhenClosed = CloseAction::DoNothing;
  menu.Open(false);
  // The object is switched off from outside while the menu's state is still Opened. No animation
  // can play on it, so Close has to finish within the call.
  menu.GetSceneObject().SetActive(false);
  Journal.clear();

  menu.Close();
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeClose", "Main:CloseStarted", "Main:CloseCompleted"));
  EXPECT_THAT(Log.Errors(), IsEmpty());
  menu.GetSceneObject().SetActive(true);
  EXPECT_EQ(Shown(menu), "Closed") << "an activated menu shows its closed pose";
}

TEST_F(MenuBase2Test, TransitionsUnderAnInactiveParentCompleteAtOnce) {
  Engine::SceneObject& panel = TestScene().CreateObject("Panel");
  MenuBase2& menu = MakeMenu("Main", false, &panel);
  // The menu's own active flag can be set, but under this parent it is still not active in the
  // scene, so its transitions cannot be animated either.
  panel.SetActive(false);

  menu.Open();
  EXPECT_TRUE(menu.GetSceneObject().ActiveSelf());
  EXPECT_EQ(Shown(menu), "Opened");
  menu.Close();
  EXPECT_FALSE(menu.GetSceneObject().ActiveSelf());
  EXPECT_THAT(Journal, ElementsAre("Main:BeforeOpen", "Main:OpenStarted", "Main:OpenCompleted", "Main:BeforeClose",
                                   "Main:CloseStarted", "Main:CloseCompleted"));
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(MenuBase2Test, CloseAllClosesEveryOpenMenuInTheOrderTheyWereOpened) {
  Settings->SetAnimMenus(false);
  MenuBase2& a = MakeMenu("A");
  MenuBase2& b = MakeMenu("B");
  MenuBase2& c = MakeMenu("C");
  // The order of opening differs from the order of creation, so the check can tell which of the
  // two the list follows.
  b.Open();
  c.Open();
  a.Open();
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(&b, &c, &a));
  Journal.clear();

  // Closing a menu takes it off the very list that CloseAll works through. Finding all three in
  // the journal shows that none is skipped by the removals.
  MenuBase2::CloseAll();
  EXPECT_THAT(MenuBase2::OpenedMenus(), IsEmpty());
  EXPECT_THAT(Journal,
              ElementsAre("B:BeforeClose", "B:CloseStarted", "B:CloseCompleted", "C:BeforeClose", "C:CloseStarted",
                          "C:CloseCompleted", "A:BeforeClose", "A:CloseStarted", "A:CloseCompleted"));
}

TEST_F(MenuBase2Test, DestroyingOpenMenusTakesThemOffTheList) {
  Settings->SetAnimMenus(false);
  MenuBase2& kept = MakeMenu("Kept");
  MenuBase2& destroyed = MakeMenu("Destroyed");
  MenuBase2& selfDestroying = MakeMenu("SelfDestroying");
  selfDestroying.WhenClosed = CloseAction::Destroy;
  kept.Open();
  destroyed.Open();
  selfDestroying.Open();
  // The reference tests false once its menu is destroyed, which lets the test ask about the menu
  // without touching it. The plain C++ references to the two destroyed menus must not be used
  // after the frame below.
  Engine::Ref<MenuBase2> closedRef(selfDestroying);

  Engine::Object::Destroy(&destroyed.GetSceneObject());
  selfDestroying.Close();
  Frames(1);
  EXPECT_FALSE(closedRef);
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(&kept));
}

TEST_F(MenuBase2Test, AnUnknownCloseActionFailsAfterTheCompletedEvent) {
  MenuBase2& menu = MakeMenu("Main");
  menu.Open(false);
  // The value 7 matches no known action. The action is looked at after CloseCompleted is raised,
  // so the event still arrives, one error is logged and the object stays active.
  menu.WhenClosed = static_cast<CloseAction>(7);

  menu.Close();
  FramesUntil([&] { return Logged("Main:CloseCompleted"); });
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr(std::string(Orvane::Exceptions::MenuCloseActionUnknown)));
  EXPECT_TRUE(menu.GetSceneObject().ActiveSelf());
}

TEST_F(MenuBase2Test, ForcedTransitionsSkipTheStartedEventsAndRaiseOthersOnlyWhenAsked) {
  Engine::SceneObject& object = TestScene().CreateObject("Forced");
  // The object is built by hand because the test needs the derived type that exposes the forced
  // calls. It is switched off last, so the forced open has to activate it.
  object.AddComponent<Engine::Animator>().SetController(Controller);
  auto& menu = object.AddComponent<ForcedMenu>();
  Record(menu, "Forced");
  object.SetActive(false);

  menu.ForceOpen(true);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_EQ(Shown(menu), "Opened");
  menu.ForceClose(true);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_THAT(Journal,
              ElementsAre("Forced:BeforeOpen", "Forced:OpenCompleted", "Forced:BeforeClose", "Forced:CloseCompleted"));

  Journal.clear();
  // With false no events are raised at all, but the list of opened menus must still follow the
  // transition.
  menu.ForceOpen(false);
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(&menu));
  menu.ForceClose(false);
  EXPECT_THAT(MenuBase2::OpenedMenus(), IsEmpty());
  EXPECT_THAT(Journal, IsEmpty());
}

TEST_F(MenuBase2Test, SetupAnimatorMakesTheAnimatorPlayInRealTimeAndKeepItsState) {
  MenuBase2& menu = MakeMenu("Main");
  const auto& animator = *menu.GetComponent<Engine::Animator>();
  // Unscaled time lets menus animate while the game is paused. Keeping the state on disable means
  // that a menu switched off and on again does not lose its pose.
  EXPECT_EQ(animator.UpdateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
  EXPECT_TRUE(animator.KeepStateOnDisable());
}

// Adds scenes that are built from a table of menus, to check what a load does to them. A scene is
// registered first and built when it is loaded, so the hook for scene loads must be in place
// before Load.
class MenuSceneLoadTest : public MenuBase2Test {
 public:
  // Active is the object's flag as the scene is built, before the initial state is applied. Tests
  // set it against the expected result, so that the load has to change it.
  struct MenuSetup {
    std::string Name;
    MenuStates Initial;
    CloseAction WhenClosed;
    bool Active;
  };

  /// Registers a scene "<name>" with a root holding one child menu per entry.
  void RegisterScene(const std::string& name, std::vector<MenuSetup> menus) {
    // The builder runs later, during Load, so it keeps its own copy of the menus. It holds the
    // fixture by pointer, and the fixture must therefore still exist when the scene is loaded.
    Engine::SceneManager::Register(name, [this, menus](Engine::Scene& scene) {
      Engine::SceneObject& root = scene.CreateObject("Canvas");
      for (const MenuSetup& setup : menus) {
        Engine::SceneObject& object = root.CreateChild(setup.Name);
        object.AddComponent<Engine::Animator>().SetController(Controller);
        auto& menu = object.AddComponent<MenuBase2>();
        menu.InitialState = setup.Initial;
        menu.WhenClosed = setup.WhenClosed;
        Record(menu, setup.Name);
        object.SetActive(setup.Active);
      }
    });
  }

  static MenuBase2* Find(const std::string& name) {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
      for (Engine::SceneObject* root : scene->RootObjects()) {
        // Passing true includes inactive objects; without it a closed and disabled menu could not
        // be found. A null result then means that no loaded scene has a menu of that name, as
        // after it was destroyed.
        for (MenuBase2* menu : root->GetComponentsInChildren<MenuBase2>(true)) {
          if (menu->GetSceneObject().Name() == name) return menu;
        }
      }
    }
    return nullptr;
  }
};

TEST_F(MenuSceneLoadTest, LoadingAScenePutsEachMenuInItsInitialStateWithoutEvents) {
  MenuBase2::OnBeforeSceneLoad();
  // A second subscription would apply the initial states twice on one load.
  MenuBase2::OnBeforeSceneLoad();  // subscribes once per runtime
  // Hud starts inactive but has to open, and Pause starts active but has to close. Hint and Intro
  // are closed as well, but their actions leave the one active and destroy the other.
  RegisterScene("Level", {{"Hud", MenuStates::Opened, CloseAction::Disable, false},
                          {"Pause", MenuStates::Closed, CloseAction::Disable, true},
                          {"Hint", MenuStates::Closed, CloseAction::DoNothing, true},
                          {"Intro", MenuStates::Closed, CloseAction::Destroy, true}});
  Engine::SceneManager::Load("Level");
  Frames(1);

  MenuBase2* hud = Find("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->GetSceneObject().ActiveSelf());
  EXPECT_EQ(hud->CurrentState(), MenuStates::Opened);
  EXPECT_EQ(Shown(*hud), "Opened");
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(hud));
  EXPECT_FALSE(Find("Pause")->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(Find("Hint")->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Find("Intro"), nullptr);
  EXPECT_THAT(Journal, IsEmpty());
}

TEST_F(MenuSceneLoadTest, AnAdditiveLoadResetsOnlyTheMenusOfTheNewScene) {
  Settings->SetAnimMenus(false);
  // Here the hook is installed through the runtime's startup, not by a direct call as in the test
  // above.
  MenuBase2::RegisterStartupHooks(*Engine::Runtime::Current());
  Engine::Runtime::Current()->RunStartup();
  RegisterScene("Level", {{"Pause", MenuStates::Closed, CloseAction::Disable, true}});
  RegisterScene("Extra", {{"Shop", MenuStates::Opened, CloseAction::Disable, false}});
  Engine::SceneManager::Load("Level");
  Frames(1);
  // Pause is now opened although its initial state is Closed. If the additive load reset the menus
  // of all scenes, it would be closed again and missing from the list.
  Find("Pause")->Open();

  Engine::SceneManager::Load("Extra", Engine::SceneLoadMode::Additive);
  Frames(1);
  EXPECT_EQ(Find("Pause")->CurrentState(), MenuStates::Opened);
  EXPECT_THAT(MenuBase2::OpenedMenus(), ElementsAre(Find("Pause"), Find("Shop")));
}

}  // namespace
