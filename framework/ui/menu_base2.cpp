/*
 * Moves menus between closed and opened and keeps a shared list of the opened ones. Open and Close
 * first update the logical state and that list, then stop running routines and start one that
 * waits, fires the animator trigger and polls until the end state shows. Completion events come
 * after that, and for a close the close action follows them. Where animation is off or no routine
 * can run, the end pose is set directly instead. A scene-loaded callback, subscribed at start-up,
 * puts the menus of a new scene into their initial state through ForceOpen and ForceClose, which
 * use no routine.
 */
#include "framework/ui/menu_base2.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "framework/application_settings_base.h"
#include "framework/exceptions.h"
#include "framework/extension_methods.h"

namespace Orvane::UI {
namespace {

/// Lives exactly as long as the subscription's callback, which the scene manager drops when its
/// runtime ends; while it lives, this runtime is subscribed.
struct SubscriptionToken {};

// Held weakly so that this static does not keep the token alive itself. Once OnBeforeSceneLoad
// returns, the copy captured by the callback is what keeps it from expiring.
std::weak_ptr<SubscriptionToken>& Subscription() {
  static std::weak_ptr<SubscriptionToken> subscription;
  return subscription;
}

}  // namespace

// Purges dead refs on each access. The result refers to the shared list itself, so copy it before
// running anything that may open, close or destroy menus.
std::vector<Engine::Ref<MenuBase2>>& MenuBase2::OpenedList() {
  // Refs only: menus of an ended runtime read as null and are dropped, never reached.
  static std::vector<Engine::Ref<MenuBase2>> opened;
  std::erase_if(opened, [](const Engine::Ref<MenuBase2>& menu) { return !menu; });
  return opened;
}

void MenuBase2::Unlist(const MenuBase2& menu) {
  std::erase_if(OpenedList(), [&menu](const Engine::Ref<MenuBase2>& listed) { return listed == &menu; });
}

std::vector<MenuBase2*> MenuBase2::OpenedMenus() {
  std::vector<MenuBase2*> menus;
  for (const auto& menu : OpenedList()) menus.push_back(menu.Get());
  return menus;
}

void MenuBase2::CloseAll() {
  // A copy, because each Close takes its menu off the shared list and listeners may open or
  // destroy others. A menu destroyed midway reads as null and is skipped.
  const std::vector<Engine::Ref<MenuBase2>> menus = OpenedList();
  for (const auto& menu : menus) {
    if (menu) menu->Close();
  }
}

void MenuBase2::OnBeforeSceneLoad() {
  if (!Subscription().expired()) return;
  auto token = std::make_shared<SubscriptionToken>();
  Subscription() = token;
  Engine::SceneManager::SceneLoaded().Add(
      [token](Engine::Scene& scene, Engine::SceneLoadMode loadMode) { OnSceneLoaded(scene, loadMode); });
}

void MenuBase2::RegisterStartupHooks(Engine::Runtime& runtime) {
  runtime.AddStartupHook(Engine::StartupStage::BeforeFirstScene, &OnBeforeSceneLoad);
}

void MenuBase2::OnSceneLoaded(Engine::Scene& scene, Engine::SceneLoadMode /*loadMode*/) {
  // Collected first and held by Ref: closing may destroy menus, and opening runs hooks.
  std::vector<Engine::Ref<MenuBase2>> menus;
  for (Engine::SceneObject* root : scene.RootObjects()) {
    for (MenuBase2* menu : root->GetComponentsInChildren<MenuBase2>(true)) menus.emplace_back(menu);
  }
  for (const auto& menu : menus) {
    if (!menu) continue;
    if (menu->InitialState == MenuStates::Opened) {
      menu->ForceOpen(false);
    } else {
      // The close action still runs without events, so a menu that starts closed with
      // CloseAction::Destroy is destroyed here.
      menu->ForceClose(false);
    }
  }
}

// Takes the default of the transition about to run: an opened menu uses NeedCloseAnimation, a
// closed one NeedOpenAnimation.
void MenuBase2::Switch() { Switch(_currentState == MenuStates::Opened ? NeedCloseAnimation : NeedOpenAnimation); }

void MenuBase2::Switch(bool animate) {
  if (_currentState == MenuStates::Opened) {
    Close(animate);
  } else {
    Open(animate);
  }
}

void MenuBase2::Open() { Open(NeedOpenAnimation); }

void MenuBase2::Open(bool animate) {
  // The state is already Opened while an opening still waits or animates, so a repeated Open
  // neither restarts it nor raises its events again.
  if (_currentState == MenuStates::Opened) return;
  BeforeOpen(true);
  // Must come before the hierarchy test below: a menu deactivated by its last close could not run
  // the opening routine otherwise.
  GetSceneObject().SetActive(true);
  StopAllRoutines();
  // An inactive parent keeps the object out of the hierarchy, where no routine can run.
  if (!GetSceneObject().ActiveInHierarchy()) {
    FinishOpeningAtOnce(true);
    return;
  }
  StartRoutine(Opening(animate, OpenStartDelay, true));
}

void MenuBase2::Close() { Close(NeedCloseAnimation); }

void MenuBase2::Close(bool animate) {
  if (_currentState == MenuStates::Closed) return;
  BeforeClose(true);
  // Drops an opening still in progress. If Close comes 0.2 seconds into a 1-second opening,
  // OnOpenCompleted is not raised for that opening.
  StopAllRoutines();
  if (!GetSceneObject().ActiveInHierarchy()) {
    FinishClosingAtOnce(true);
    return;
  }
  StartRoutine(Closing(animate, CloseStartDelay, true));
}

void MenuBase2::DeselectAllSelectables() {
  if (Engine::EventSystem* eventSystem = Engine::EventSystem::Current()) eventSystem->SetSelectedGameObject(nullptr);
}

// Even with events it raises only OnBeforeOpen and OnOpenCompleted; OnOpenStarted belongs to the
// paths that run a transition.
void MenuBase2::ForceOpen(bool withEvents) {
  BeforeOpen(withEvents);
  GetSceneObject().SetActive(true);
  ResetTriggers();
  JumpToState(OpenedAnimState);
  OpenComplete(withEvents);
}

void MenuBase2::ForceClose(bool withEvents) {
  BeforeClose(withEvents);
  // With the animator disabled or its object inactive, the pose is left alone and just the state,
  // the list and the close action are handled.
  if (_animator && _animator->IsActiveAndEnabled()) {
    ResetTriggers();
    JumpToState(ClosedAnimState);
  }
  CloseComplete(withEvents);
}

Engine::FrameRoutine MenuBase2::Opening(bool animate, float delay, bool withEvents) {
  // The delay does not depend on `animate`: with a delay of 0.5 and `animate` false, the menu
  // waits half a second and then jumps to its opened pose. With AnimMenus off it does not wait
  // either.
  if (delay > 0 && AnimateMenus()) co_await Engine::WaitSeconds{delay};
  // The setting is read again here because it may have changed during the wait.
  if (!animate || !AnimateMenus()) {
    FinishOpeningAtOnce(withEvents);
    co_return;
  }
  // Clears a trigger left over from an abandoned transition, which could otherwise send the
  // animator the wrong way.
  ResetTriggers();
  if (withEvents) OnOpenStarted.Invoke();
  // Completion now depends on layer 0 reaching OpenedAnimState, so that name must match a state
  // this trigger leads to. Without an animator the loop ends at once and the opening completes in
  // the same step.
  SetTrigger(OpenAnimTrigger);
  while (!ShowsState(OpenedAnimState)) co_await Engine::NextFrame{};
  OpenComplete(withEvents);
}

Engine::FrameRoutine MenuBase2::Closing(bool animate, float delay, bool withEvents) {
  if (delay > 0 && AnimateMenus()) co_await Engine::WaitSeconds{delay};
  if (!animate || !AnimateMenus()) {
    FinishClosingAtOnce(withEvents);
    co_return;
  }
  ResetTriggers();
  if (withEvents) OnCloseStarted.Invoke();
  SetTrigger(CloseAnimTrigger);
  while (!ShowsState(ClosedAnimState)) co_await Engine::NextFrame{};
  CloseComplete(withEvents);
}

void MenuBase2::onCreate() { SetupAnimator(); }

void MenuBase2::onDestroy() { Unlist(*this); }

void MenuBase2::onReset() { SetupAnimator(); }

void MenuBase2::BeforeOpen(bool withEvents) {
  // Raised before the state changes, so listeners still read the old CurrentState.
  if (withEvents) OnBeforeOpen.Invoke();
  _currentState = MenuStates::Opened;
  auto& opened = OpenedList();
  // ForceOpen makes no state test, so a menu already listed can arrive here; it keeps its place
  // instead of being added twice.
  if (std::find(opened.begin(), opened.end(), this) == opened.end()) opened.emplace_back(this);
}

void MenuBase2::BeforeClose(bool withEvents) {
  if (withEvents) OnBeforeClose.Invoke();
  _currentState = MenuStates::Closed;
  Unlist(*this);
}

void MenuBase2::OpenComplete(bool withEvents) {
  if (withEvents) OnOpenCompleted.Invoke();
}

void MenuBase2::CloseComplete(bool withEvents) {
  // The event comes first so that listeners run before the object is deactivated or destroyed.
  // WhenClosed is read afterwards, so a listener can still change it.
  if (withEvents) OnCloseCompleted.Invoke();
  switch (WhenClosed) {
    case CloseAction::Disable:
      GetSceneObject().SetActive(false);
      return;
    case CloseAction::Destroy:
      ExtensionMethods::DestroySceneObject(this);
      return;
    case CloseAction::DoNothing:
      return;
  }
  throw Engine::ArgumentOutOfRangeError(std::string(Exceptions::MenuCloseActionUnknown) +
                                        std::to_string(static_cast<std::int32_t>(WhenClosed)));
}

void MenuBase2::SetupAnimator() {
  // Creation and reset both call this; an animator already found is kept.
  if (_animator) return;
  _animator = GetComponent<Engine::Animator>();
  if (!_animator) return;
  // Menus play while the game is paused, and a closed, deactivated menu comes back in its closed pose.
  _animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  _animator->SetKeepStateOnDisable(true);
}

void MenuBase2::FinishOpeningAtOnce(bool withEvents) {
  ResetTriggers();
  if (withEvents) OnOpenStarted.Invoke();
  JumpToState(OpenedAnimState);
  OpenComplete(withEvents);
}

void MenuBase2::FinishClosingAtOnce(bool withEvents) {
  ResetTriggers();
  if (withEvents) OnCloseStarted.Invoke();
  JumpToState(ClosedAnimState);
  CloseComplete(withEvents);
}

bool MenuBase2::AnimateMenus() { return ApplicationSettingsBase::Instance().AnimMenus(); }

void MenuBase2::ResetTriggers() {
  if (!_animator) return;
  _animator->ResetTrigger(CloseAnimTrigger);
  _animator->ResetTrigger(OpenAnimTrigger);
}

void MenuBase2::SetTrigger(const std::string& name) {
  if (_animator) _animator->SetTrigger(name);
}

void MenuBase2::JumpToState(const std::string& name) {
  if (_animator) _animator->Play(name, -1, 1.0f);
}

bool MenuBase2::ShowsState(const std::string& name) const {
  // Without an animator nothing can play, so the awaited state counts as reached.
  if (!_animator) return true;
  return _animator->LayerCount() > 0 && _animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

}  // namespace Orvane::UI
