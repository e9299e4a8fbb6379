#include "engine/input/input_system.h"

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/enabled_actions.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

InputSystem* CurrentSystem = nullptr;

}  // namespace

InputSystem::InputSystem(CreationKey) : Object("Input System") {}

InputSystem::~InputSystem() {
  if (Runtime* runtime = Runtime::Current()) runtime->RemoveSystem(*this);
  if (CurrentSystem == this) CurrentSystem = nullptr;
}

InputSystem& InputSystem::Current() {
  if (CurrentSystem != nullptr) return *CurrentSystem;
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr)
    throw InvalidOperationError("Input is used before the runtime exists: create a Runtime first.");
  InputSystem& system = AssetStore::Create<InputSystem>(CreationKey{});
  runtime->AddSystem(system);
  CurrentSystem = &system;
  return system;
}

InputSystem* InputSystem::Existing() { return CurrentSystem; }

void InputSystem::Post(InputEvent event) { _pending.push_back(std::move(event)); }

void InputSystem::ReleaseAll() {
  _pending.clear();
  _pending.emplace_back(InputEvents::ReleaseAll{});
}

void InputSystem::BeginFrame() {
  _pending = _state.AdvanceFrame(std::move(_pending));
  _axes.Update(_state, Time::UnscaledDelta());
  EnabledActions::UpdateAll(_state);
}

void InputSystem::SetAxisTable(InputAxisTable table) { _axes = VirtualAxes(std::move(table)); }

void InputSystem::DestroyNow() { Log::Warning("The input system cannot be destroyed: it ends with its runtime."); }

}  // namespace Engine
