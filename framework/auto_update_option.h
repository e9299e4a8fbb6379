#pragma once

namespace Orvane {

/// When a component follows its source by itself: in the running game, while editing, both, or never
/// (explicit calls only).
enum class AutoUpdateOption { InBuild = 0, InEditor = 1, Both = 2, None = 3 };

}  // namespace Orvane
