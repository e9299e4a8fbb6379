#pragma once

#include <array>
#include <cstdint>

#include "engine/core/enum_values.h"

namespace Orvane {

/// The kind of input the player uses; stored in the settings file as its integer value.
enum class InputType : std::int32_t {
  Undefined = 0,
  MouseAndKeyboard = 1,
  Controller = 2,
  Touchscreen = 3,
};

}  // namespace Orvane

namespace Engine {

template <>
struct EnumValues<Orvane::InputType> {
  static constexpr std::array Values{Orvane::InputType::Undefined, Orvane::InputType::MouseAndKeyboard,
                                     Orvane::InputType::Controller, Orvane::InputType::Touchscreen};
};

}  // namespace Engine
