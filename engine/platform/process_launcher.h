#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Starts a program found on PATH with exactly these arguments (the first is the program), without a shell.
/// The caller does not wait: the child is reaped in the background, so it never lingers as a zombie.
/// Returns false, with an error line, when the program could not be started.
bool LaunchDetached(const std::vector<std::string>& arguments);

}  // namespace Engine
