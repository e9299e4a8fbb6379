#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "framework/ui/menu_base2.h"
#include "support/runtime_fixture.h"

namespace MenuTests {

/// The settings asset the menus read `AnimMenus` from.
class TestSettings : public Orvane::ApplicationSettingsBase {
 public:
  using ApplicationSettingsBase::ApplicationSettingsBase;
};

/// A runtime with a settings asset and menus animated by a controller with "Closed" (default) and
/// "Opened" states, blended over `BlendSeconds` on the triggers "Open" and "Close". Each menu writes
/// "<name>:<event>" into `Journal` for its six events.
class MenuFixture : public TestSupport::RuntimeFixture {
 public:
  static constexpr float BlendSeconds = 0.25f;

  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<TestSettings>("Settings");
    Controller = &MakeController();
  }

  static Engine::AnimatorController& MakeController() {
    auto& controller = Engine::AssetStore::Create<Engine::AnimatorController>("MenuController");
    controller.AddTrigger("Open");
    controller.AddTrigger("Close");
    auto& layer = controller.AddLayer("Base");
    auto& closed = layer.AddState("Closed", &Clip("ClosedClip", 0));
    auto& opened = layer.AddState("Opened", &Clip("OpenedClip", 10));
    auto& open = closed.AddTransition(opened);
    open.AddCondition(Engine::AnimatorConditionMode::If, "Open");
    open.SetDuration(BlendSeconds);
    auto& close = opened.AddTransition(closed);
    close.AddCondition(Engine::AnimatorConditionMode::If, "Close");
    close.SetDuration(BlendSeconds);
    return controller;
  }

  /// A menu on an object of its own, animator added first; the object starts as `active` says.
  Orvane::UI::MenuBase2& MakeMenu(const std::string& name, bool active = false, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = parent != nullptr ? parent->CreateChild(name) : TestScene().CreateObject(name);
    object.AddComponent<Engine::Animator>().SetController(Controller);
    auto& menu = object.AddComponent<Orvane::UI::MenuBase2>();
    Record(menu, name);
    object.SetActive(active);
    return menu;
  }

  void Record(Orvane::UI::MenuBase2& menu, const std::string& name) {
    const auto add = [this, &name](Engine::BoundEvent<>& event, const std::string& label) {
      event.AddListener([this, entry = name + ":" + label] { Journal.push_back(entry); });
    };
    add(menu.OnBeforeOpen, "BeforeOpen");
    add(menu.OnOpenStarted, "OpenStarted");
    add(menu.OnOpenCompleted, "OpenCompleted");
    add(menu.OnBeforeClose, "BeforeClose");
    add(menu.OnCloseStarted, "CloseStarted");
    add(menu.OnCloseCompleted, "CloseCompleted");
  }

  /// The name of the state layer 0 of the menu's animator is in.
  static std::string Shown(const Orvane::UI::MenuBase2& menu) {
    const auto& animator = *menu.GetComponent<Engine::Animator>();
    const int hash = animator.GetCurrentAnimatorStateInfo(0).FullPathHash;
    const Engine::AnimatorState* state = animator.Controller()->Layer(0).FindState(hash);
    return state != nullptr ? state->Name() : std::string("-");
  }

  TestSettings* Settings = nullptr;
  Engine::AnimatorController* Controller = nullptr;
  std::vector<std::string> Journal;

 private:
  static Engine::AnimationClip& Clip(const std::string& name, float x) {
    auto& clip = Engine::AssetStore::Create<Engine::AnimationClip>(name, 1.0f, false);
    clip.AddCurve("", "LocalPosition.x", Engine::AnimationCurve::Line(0, x, 1, x));
    return clip;
  }
};

}  // namespace MenuTests
