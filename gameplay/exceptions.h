#pragma once

#include <string_view>

namespace TheGame {

/// The game's fixed error and log messages.
struct Exceptions {
  static constexpr std::string_view SpawnerNotCreated =
      "MassSpawner cannot spawn before it is created: keep it on an active object of a loaded scene.";
  static constexpr std::string_view GameDataLibraryNotSingle =
      "There cannot be more or less than single GameDataLibrary asset. Something went wrong...";
};

}  // namespace TheGame
