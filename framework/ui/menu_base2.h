#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/scene/component.h"
#include "engine/time/frame_routine.h"
#include "framework/ui/i_menu_methods.h"

namespace Engine {
class Animator;
class Runtime;
class Scene;
enum class SceneLoadMode;
}  // namespace Engine

namespace Orvane::UI {

/// A menu, panel or pop-up: a two-state machine (Closed, Opened) whose transitions the scene
/// object's animator can play through a trigger, completing when layer 0 reaches a named state.
/// The logical state changes when a transition begins; its completion is reported by events only.
/// The application settings' `AnimMenus` switch turns every wait and animation off, so that each
/// transition completes within the call that began it. Every menu of a freshly loaded scene is put
/// into its `InitialState` at once, without animation and without events.
class MenuBase2 : public Engine::Component, public IMenuMethods {
 public:
  enum class MenuStates : std::int32_t { Closed = 0, Opened = 1 };
  enum class CloseAction : std::int32_t { Disable = 0, Destroy = 1, DoNothing = 2 };

  /// The menus whose state is Opened, in the order they were opened (destroyed ones left out).
  static std::vector<MenuBase2*> OpenedMenus();
  /// Closes every menu open when the call begins, in the order they were opened.
  static void CloseAll();

  /// Subscribes the scene-load reset to the scene-loaded notification, once per runtime; the
  /// subscription ends with the runtime, so the next runtime subscribes afresh.
  static void OnBeforeSceneLoad();
  /// Adds `OnBeforeSceneLoad` to the runtime's "before the first scene" start-up stage.
  static void RegisterStartupHooks(Engine::Runtime& runtime);

  Engine::BoundEvent<> OnBeforeOpen;
  Engine::BoundEvent<> OnOpenStarted;
  Engine::BoundEvent<> OnOpenCompleted;
  Engine::BoundEvent<> OnBeforeClose;
  Engine::BoundEvent<> OnCloseStarted;
  /// Raised before the close action runs.
  Engine::BoundEvent<> OnCloseCompleted;

  /// Forced on the menu each time a scene holding it is loaded.
  MenuStates InitialState = MenuStates::Closed;
  /// What happens to the scene object once a close completes.
  CloseAction WhenClosed = CloseAction::Disable;
  bool NeedOpenAnimation = true;
  /// Scaled game seconds an opening waits before it starts (only while menus animate).
  float OpenStartDelay = 0;
  std::string OpenAnimTrigger = "Open";
  std::string OpenedAnimState = "Opened";
  bool NeedCloseAnimation = true;
  float CloseStartDelay = 0;
  std::string CloseAnimTrigger = "Close";
  std::string ClosedAnimState = "Closed";

  MenuStates CurrentState() const { return _currentState; }

  void Switch() override;
  void Switch(bool animate) override;
  void Open() override;
  /// Does nothing on an opened menu; otherwise activates the scene object, abandons a running
  /// transition and begins the opening, whose first step runs within the call.
  void Open(bool animate) override;
  void Close() override;
  /// Does nothing on a closed menu; otherwise abandons a running transition and begins the
  /// closing. On a scene object that is not active the closing completes at once, as without
  /// animation, since no routine can run there.
  void Close(bool animate) override;

  /// Clears the UI event system's selection, when there is an event system (for bound events).
  void DeselectAllSelectables();

 protected:
  void SetCurrentState(MenuStates state) { _currentState = state; }

  /// Opens at once: no state test, no delay, no animation; running routines go on.
  void ForceOpen(bool withEvents);
  /// Closes at once, close action included; running routines go on.
  void ForceClose(bool withEvents);
  Engine::FrameRoutine Opening(bool animate, float delay, bool withEvents);
  Engine::FrameRoutine Closing(bool animate, float delay, bool withEvents);

  void onCreate() override;
  void onDestroy() override;
  void onReset() override;

 private:
  void BeforeOpen(bool withEvents);
  void BeforeClose(bool withEvents);
  void OpenComplete(bool withEvents);
  /// Throws Engine::ArgumentOutOfRangeError, after the event, for a `WhenClosed` outside its names.
  void CloseComplete(bool withEvents);
  void SetupAnimator();

  /// The ends of a transition that does not animate: the started event, the end pose, completion.
  void FinishOpeningAtOnce(bool withEvents);
  void FinishClosingAtOnce(bool withEvents);
  /// Whether transitions may wait and animate, by the application settings.
  static bool AnimateMenus();
  void ResetTriggers();
  void SetTrigger(const std::string& name);
  /// Shows the last frame of the named state on whichever layer holds it.
  void JumpToState(const std::string& name);
  bool ShowsState(const std::string& name) const;

  static void OnSceneLoaded(Engine::Scene& scene, Engine::SceneLoadMode loadMode);
  static std::vector<Engine::Ref<MenuBase2>>& OpenedList();
  static void Unlist(const MenuBase2& menu);

  MenuStates _currentState = MenuStates::Closed;
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Orvane::UI
