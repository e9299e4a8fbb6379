#pragma once

#include <string>

#include "engine/ui/base_event_data.h"

namespace Engine {

/// Typed text (UTF-8) or one character erased backwards, sent to the selected object.
class TextEditEventData final : public BaseEventData {
 public:
  TextEditEventData(EventSystem& system, std::string inserted, bool deleteBackward)
      : BaseEventData(system), Inserted(std::move(inserted)), DeleteBackward(deleteBackward) {}

  std::string Inserted;
  bool DeleteBackward;
};

}  // namespace Engine
