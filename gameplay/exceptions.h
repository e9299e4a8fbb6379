#pragma once

#include <string_view>

namespace TheGame {

/// The game's fixed error and log messages.
struct Exceptions {
};

}  // namespace TheGame
