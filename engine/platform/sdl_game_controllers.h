#pragma once

#include <map>

#include "engine/platform/controller_devices.h"

struct _SDL_GameController;

namespace Engine {

/// The machine's game controllers through SDL. Starting it makes SDL announce the controllers
/// already plugged in; it closes whatever is still open when it goes.
class SdlGameControllers : public ControllerDevices {
 public:
  SdlGameControllers();
  ~SdlGameControllers() override;
  SdlGameControllers(const SdlGameControllers&) = delete;
  SdlGameControllers& operator=(const SdlGameControllers&) = delete;

  std::optional<OpenedController> Open(int deviceIndex) override;
  void Close(std::int32_t instanceId) override;

 private:
  bool _started;
  std::map<std::int32_t, _SDL_GameController*> _open;
};

}  // namespace Engine
