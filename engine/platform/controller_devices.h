#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// A controller the system opened: the id its events carry and the name it gives.
struct OpenedController {
  std::int32_t InstanceId = 0;
  std::string Name;
};

/// Opens and closes the game controllers the event stream announces. The SDL one talks to the
/// hardware; tests stand in a fake so that plugging in can be driven with synthetic events.
class ControllerDevices {
 public:
  virtual ~ControllerDevices() = default;
  /// Opens the device with the system's device index; nothing when it cannot be opened.
  virtual std::optional<OpenedController> Open(int deviceIndex) = 0;
  /// Closes the controller with this instance id; unknown ids are ignored.
  virtual void Close(std::int32_t instanceId) = 0;
};

}  // namespace Engine
