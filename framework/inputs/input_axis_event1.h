#pragma once

#include "engine/events/bound_event.h"

namespace Orvane::Inputs {

/// An axis reading: the value.
class InputAxisEvent1 : public Engine::BoundEvent<float> {};

}  // namespace Orvane::Inputs
