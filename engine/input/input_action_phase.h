#pragma once

namespace Engine {

/// Where an action is in its cycle. Started, Performed and Canceled are also the phases its
/// callbacks report.
enum class InputActionPhase {
  Disabled,   ///< not enabled: not evaluated
  Waiting,    ///< enabled, its controls at rest
  Started,    ///< its controls began to act
  Performed,  ///< it triggered; stays so while its controls keep acting
  Canceled,   ///< its controls stopped (or it was disabled while in progress)
};

}  // namespace Engine
