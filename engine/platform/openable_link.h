#pragma once

#include <string_view>

namespace Engine {

/// Whether a link may be handed to the system's opener: an http://, https:// or mailto: link (scheme in any
/// case) with something after the scheme and no whitespace or control characters anywhere.
bool IsOpenableLink(std::string_view url);

}  // namespace Engine
