#pragma once

#include "engine/platform/platform.h"

namespace Engine {

class GlWindow;

/// Keeps the window at the screen size and full-screen state the game asks the platform for (the
/// settings menu), for as long as it lives. The window must outlive it.
class WindowFollower {
 public:
  explicit WindowFollower(GlWindow& window);
  WindowFollower(const WindowFollower&) = delete;
  WindowFollower& operator=(const WindowFollower&) = delete;

  /// Brings the window to the platform's current request.
  void Apply();

 private:
  GlWindow& _window;
  ListenerSubscription _listener;
};

}  // namespace Engine
