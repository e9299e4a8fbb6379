#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

/// One entry of a dropdown: its caption and picture (any picture resource; none for no picture).
struct DropdownOption {
  std::string Text;
  Ref<Object> Image;
};

}  // namespace Engine
