#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane {

/// Opens a web link set by content, for event bindings.
class OpenURL : public Engine::Component {
 public:
  std::string URL;

  /// Asks the platform to open `URL`; an empty or blank URL does nothing.
  void Open();
};

}  // namespace Orvane
