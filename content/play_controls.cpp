/*
 * Connects keys, mouse, stick and trigger to the weapon and to pausing. The handlers are children
 * of one object whose InputHandlersGroup turns them on and off together, and the gameplay events
 * decide when: on at the start of play, off at victory, defeat or pause. Spray inputs call Press
 * and Release on the fire control, while aim axes are converted into the pixel amounts that
 * MouseLook's Turn takes.
 */
#include "content/play_controls.h"

#include <string>

#include "content/game_input_table.h"
#include "content/ui/menu_screen.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "framework/application_settings_base.h"
#include "framework/inputs/controller_watcher.h"
#include "framework/inputs/input_axis_handler.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/inputs/input_key_handler.h"
#include "framework/inputs/input_type_follower.h"
#include "gameplay/fire_control.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/mouse_look.h"

namespace Content {
namespace {

using Orvane::InputType;
using Orvane::Inputs::InputAxisHandler;
using Orvane::Inputs::InputHandlersGroup;
using Orvane::Inputs::InputKeyHandler;
using Status = TheGame::GameplayManager::GameplayStatus;

/// How fast a key held down or a stick pushed all the way turns the aim.
constexpr float KeyAimDegreesPerSecond = 45.0f;
constexpr float StickAimDegreesPerSecond = 60.0f;

// The child object is named after its key. With a null group the handler belongs to none, and the
// search for one among its parents is switched off as well.
InputKeyHandler& AddKey(Engine::SceneObject& parent, InputHandlersGroup* group, Engine::KeyCode key, InputType device) {
  auto& handler = parent.CreateChild(std::string(Engine::KeyCodeName(key))).AddComponent<InputKeyHandler>();
  handler.Key = key;
  handler.InputDevice = device;
  if (group != nullptr) handler.HandlersGroup = group;
  handler.SearchGroupInParentOnStart = group != nullptr;
  return handler;
}

// The group object must already carry its InputHandlersGroup, as it is looked up here.
InputAxisHandler& AddAxis(Engine::SceneObject& group, const char* axis, InputType device) {
  auto& handler = group.CreateChild(axis).AddComponent<InputAxisHandler>();
  handler.AxisName = axis;
  handler.InputDevice = device;
  handler.HandlersGroup = group.GetComponent<InputHandlersGroup>();
  return handler;
}

// Down and up are bound as a pair, so that each press of the key has its own release.
void AddSprayKey(Engine::SceneObject& group, Engine::KeyCode key, InputType device, TheGame::FireControl& fire) {
  InputKeyHandler& handler = AddKey(group, group.GetComponent<InputHandlersGroup>(), key, device);
  handler.OnKeyDown.Bind(fire, &TheGame::FireControl::Press);
  handler.OnKeyUp.Bind(fire, &TheGame::FireControl::Release);
}

/// An axis that turns the aim by its value every frame: `degreesPerSecond` at full deflection.
void AddAimAxis(Engine::SceneObject& group, const char* axis, InputType device, TheGame::MouseLook& look, bool vertical,
                float degreesPerSecond, bool scaleBySettings) {
  // Turn works in pixels, so the wanted angle is divided by the degrees per pixel, which must not
  // be 0. At full deflection, 45 degrees a second, a 0.02 second frame and 0.1 degrees a pixel,
  // this gives 45 * 0.02 / 0.1 = 9 pixels, or 0.9 degrees. The frame time makes the turning speed
  // independent of the frame rate.
  AddAxis(group, axis, device).Value.Bind(look, [=](TheGame::MouseLook& target, float, float value) {
    const float sensitivity = scaleBySettings ? Orvane::ApplicationSettingsBase::Instance().ControllerSensitivity() : 1;
    const float sensitivityPerPixel = vertical ? target.SensitivityY : target.SensitivityX;
    const float pixels = value * degreesPerSecond * sensitivity * Engine::Time::Delta() / sensitivityPerPixel;
    target.Turn(vertical ? Engine::Vector2{0, pixels} : Engine::Vector2{pixels, 0});
  });
}

Engine::SceneObject& AddPlayGroup(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::MouseLook& look,
                                  TheGame::FireControl& fire) {
  Engine::SceneObject& group = scene.CreateObject("Play Controls");
  auto& handlers = group.AddComponent<InputHandlersGroup>();

  AddSprayKey(group, Engine::KeyCode::Mouse0, InputType::MouseAndKeyboard, fire);
  AddSprayKey(group, Engine::KeyCode::Space, InputType::MouseAndKeyboard, fire);
  AddSprayKey(group, Engine::KeyCode::JoystickButton0, InputType::Controller, fire);
  // The trigger is an axis and has no key events, so leaving and returning to rest stand in for
  // down and up.
  InputAxisHandler& trigger = AddAxis(group, GameAxes::SprayTrigger, InputType::Controller);
  trigger.OnAxisStart.Bind(fire, [](TheGame::FireControl& f, float, float) { f.Press(); });
  trigger.OnAxisStop.Bind(fire, [](TheGame::FireControl& f, float, float) { f.Release(); });

  AddAimAxis(group, GameAxes::AimKeysX, InputType::MouseAndKeyboard, look, false, KeyAimDegreesPerSecond, false);
  AddAimAxis(group, GameAxes::AimKeysY, InputType::MouseAndKeyboard, look, true, KeyAimDegreesPerSecond, false);
  AddAimAxis(group, GameAxes::AimStickX, InputType::Controller, look, false, StickAimDegreesPerSecond, true);
  AddAimAxis(group, GameAxes::AimStickY, InputType::Controller, look, true, StickAimDegreesPerSecond, true);

  // The controls listen while the level is played; every stop of play lets go of the spray.
  gameplay.OnStartPlaying.Bind(handlers, &InputHandlersGroup::ActivateGroup);
  // Unpausing is not simply the reverse of this: the group is turned on again only if the status
  // is Playing, so lifting a pause at another time leaves the controls off.
  const auto stop = [](InputHandlersGroup& g) { g.DeactivateGroup(); };
  gameplay.OnVictory.Bind(handlers, stop);
  gameplay.OnDefeat.Bind(handlers, stop);
  gameplay.OnPause.Bind(handlers, stop);
  gameplay.OnUnpause.Bind(handlers, [](InputHandlersGroup& g) {
    if (TheGame::GameplayManager::Instance()->GameStatus() == Status::Playing) g.ActivateGroup();
  });
  // Mouse, Space, button and trigger can be held at the same time, so a stop uses ReleaseAll
  // instead of one Release. It also means the spray does not wait for a key-up from handlers that
  // have just been turned off.
  for (auto* event : {&gameplay.OnVictory, &gameplay.OnDefeat, &gameplay.OnPause}) {
    event->Bind(fire, &TheGame::FireControl::ReleaseAll);
  }
  return group;
}

/// Escape, P and the controller's Start pause the level in play; the pause menu's own keys resume it.
void AddPauseKeys(Engine::SceneObject& group, TheGame::GameplayManager& gameplay) {
  // These keys join the play group, so the pause they cause turns them off too. That leaves
  // Escape, P and Start free for the pause menu while it is open.
  const struct {
    Engine::KeyCode Key;
    InputType Device;
  } pauseKeys[] = {{Engine::KeyCode::Escape, InputType::MouseAndKeyboard},
                   {Engine::KeyCode::P, InputType::MouseAndKeyboard},
                   {Engine::KeyCode::JoystickButton7, InputType::Controller}};
  auto* handlers = group.GetComponent<InputHandlersGroup>();
  for (const auto& pauseKey : pauseKeys) {
    OnMenuKey(AddKey(group, handlers, pauseKey.Key, pauseKey.Device), gameplay,
              [](TheGame::GameplayManager& g) { g.SetIsGameplayPaused(true); });
  }
}

// The watchers sit on an object of their own, outside the play group, so turning the controls off
// does not affect them. The axes listed are the three controller axes bound in AddPlayGroup; a new
// one there belongs here as well.
void AddDeviceWatchers(Engine::Scene& scene) {
  Engine::SceneObject& watchers = scene.CreateObject("Input Devices");
  watchers.AddComponent<Orvane::Inputs::ControllerWatcher>();
  watchers.AddComponent<Orvane::Inputs::InputTypeFollower>().ControllerAxes = {GameAxes::AimStickX, GameAxes::AimStickY,
                                                                               GameAxes::SprayTrigger};
}

}  // namespace

void AddPlayControls(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::MouseLook& look,
                     TheGame::FireControl& fire) {
  // The axis table is set before any handler that refers to an axis by name is created. On the
  // next line the play group is built first, as the argument, because the pause keys are added to
  // it.
  Engine::Input::SetAxisTable(GameInputTable());
  AddPauseKeys(AddPlayGroup(scene, gameplay, look, fire), gameplay);
  AddDeviceWatchers(scene);
}

}  // namespace Content
