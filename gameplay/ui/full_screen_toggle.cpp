/*
 * Passes the state straight to and from the platform, keeping no copy of its own.
 */
#include "gameplay/ui/full_screen_toggle.h"

#include "engine/platform/platform.h"

namespace TheGame::UI {

void FullScreenToggle::SetValue(bool fullScreen) { Engine::Platform::SetFullScreen(fullScreen); }

bool FullScreenToggle::GetValue() { return Engine::Platform::FullScreen(); }

}  // namespace TheGame::UI
