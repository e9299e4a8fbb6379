/*
 * Connects a component to the engine services behind it. Enabling goes through ComponentHooks,
 * routines through RoutineScheduler, and removal through the owning scene object. The owner can be
 * null, so SetEnabled, StartRoutine and DestroyNow test it before relying on it.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/frame_routine.h"

namespace Engine {

// The copy starts with no owner and with _created, _live and _started false, so it goes through
// its own onCreate, onEnable and onStart.
Component::Component(const Component& other)
    : Object(other), _clone(other._clone), _frameHooks(other._frameHooks), _enabled(other._enabled) {}

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_owner != nullptr) ComponentHooks::Refresh(*this);
}

RoutineHandle Component::StartRoutine(FrameRoutine routine) {
  // The null test must come first, since InLiveScene dereferences the owner.
  if (_owner == nullptr || !_owner->ActiveInHierarchy() || !ComponentHooks::InLiveScene(*this)) {
    Log::Error("A routine cannot start on " + TypeName() + " because the scene object '" +
               (_owner != nullptr ? _owner->Name() : std::string("?")) + "' is inactive.");
    return {};
  }
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

void Component::DestroyNow() {
  if (dynamic_cast<Transform*>(this) != nullptr) {
    Log::Error("A Transform cannot be destroyed on its own: destroy its scene object instead.");
    return;
  }
  ComponentHooks::RunDisableForDestruction(*this);
  ComponentHooks::RunDestroy(*this);
  // Dropping the detached pointer can free this object, so no member may be used afterwards.
  if (_owner != nullptr) _owner->DetachComponent(*this).reset();
}

}  // namespace Engine
