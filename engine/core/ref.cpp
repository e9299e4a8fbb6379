/*
 * References share their target's liveness record, so destroying the object empties them without
 * visiting them. Copying, moving and assigning also keep the current context's set of tracked
 * references up to date.
 */
#include "engine/core/ref.h"

#include "engine/core/instantiation_context.h"

namespace Engine {

// Does not track, even when the object is a source; copying, moving or assigning the reference
// does.
RefBase::RefBase(const Object* object) {
  if (object != nullptr) _liveness = object->LivenessToken();
}

RefBase::RefBase(const RefBase& other) : _liveness(other._liveness) { TrackIfInstantiating(); }

RefBase::RefBase(RefBase&& other) noexcept : _liveness(std::move(other._liveness)) {
  // The context stores addresses, so a move has to replace the old address with the new one.
  other.Untrack();
  TrackIfInstantiating();
}

RefBase& RefBase::operator=(const RefBase& other) {
  if (this != &other) {
    _liveness = other._liveness;
    // The earlier registration belonged to the old target, and the new target may not be a source.
    Untrack();
    TrackIfInstantiating();
  }
  return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
  if (this != &other) {
    _liveness = std::move(other._liveness);
    other.Untrack();
    Untrack();
    TrackIfInstantiating();
  }
  return *this;
}

// A tracked address left behind would make Finish write to a dead reference.
RefBase::~RefBase() { Untrack(); }

void RefBase::Reset() {
  _liveness.reset();
  Untrack();
}

void RefBase::Retarget(const Object* object) { _liveness = object != nullptr ? object->LivenessToken() : nullptr; }

void RefBase::TrackIfInstantiating() {
  if (InstantiationContext* context = InstantiationContext::Current()) {
    if (Object* target = GetObject(); target != nullptr && context->IsSource(target)) {
      context->Track(this);
    }
  }
}

void RefBase::Untrack() {
  if (InstantiationContext* context = InstantiationContext::Current()) context->Untrack(this);
}

}  // namespace Engine
