#pragma once

namespace Engine {
class AnimatorController;
}

namespace Content {

/// The animator controller every menu of the game shares: a "Closed" state (faded out, its card a
/// little smaller) and an "Opened" state (shown, full size), blended by the "Open" and "Close"
/// triggers in a fifth of a second. Made once per asset store.
Engine::AnimatorController& MenuAnimation();

}  // namespace Content
