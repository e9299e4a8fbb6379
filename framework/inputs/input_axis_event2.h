#pragma once

#include "engine/events/bound_event.h"

namespace Orvane::Inputs {

/// An axis reading: (previous value, current value).
class InputAxisEvent2 : public Engine::BoundEvent<float, float> {};

}  // namespace Orvane::Inputs
