/*
 * Opens and closes game controllers through SDL and keeps one handle for each instance id in a
 * map. The constructor starts SDL's controller subsystem, Open and Close add and remove entries,
 * and the destructor closes the remaining ones.
 */
#include "engine/platform/sdl_game_controllers.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace Engine {

SdlGameControllers::SdlGameControllers() : _started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  if (!_started) Log::Warning(std::string("Controllers: not available: ") + SDL_GetError());
}

SdlGameControllers::~SdlGameControllers() {
  // Handles are closed while the subsystem still runs; it is shut down afterwards, and only if
  // this object started it.
  for (const auto& [instanceId, controller] : _open) SDL_GameControllerClose(controller);
  if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<OpenedController> SdlGameControllers::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Log::Warning(std::string("Controllers: could not open a controller: ") + SDL_GetError());
    return std::nullopt;
  }
  const std::int32_t instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // An id already in the map keeps its entry, and added is then false.
  const auto [entry, added] = _open.emplace(instanceId, controller);
  // SDL counts opens; one close per open keeps the device usable until its last close.
  if (!added) SDL_GameControllerClose(controller);
  const char* name = SDL_GameControllerName(controller);
  // SDL returns null for a controller without a name, and a std::string must not be built from
  // null.
  return OpenedController{instanceId, name == nullptr ? std::string() : std::string(name)};
}

void SdlGameControllers::Close(std::int32_t instanceId) {
  const auto found = _open.find(instanceId);
  // An unknown or already closed id is ignored.
  if (found == _open.end()) return;
  SDL_GameControllerClose(found->second);
  _open.erase(found);
}

}  // namespace Engine
