#pragma once

namespace Engine {

/// The start-up stages that run, in this order, before the first scene exists.
enum class StartupStage {
  AfterCodeLoaded,   ///< as soon as the game's code is loaded
  BeforeSplash,      ///< before the splash screen
  BeforeFirstScene,  ///< just before the first scene loads
};

}  // namespace Engine
