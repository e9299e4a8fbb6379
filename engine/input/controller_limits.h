#pragma once

namespace Engine {

/// Controller slots the input layer tracks: slot numbers are 0 to `MaxControllers` - 1.
inline constexpr int MaxControllers = 16;
/// Axes per controller: 0 and 1 are the left stick (x right, y up), 2 and 3 the right stick,
/// 4 and 5 the triggers; the rest are free for devices with more.
inline constexpr int ControllerAxisCount = 8;

}  // namespace Engine
