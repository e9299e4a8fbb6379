/*
 * Writes the application version into the label once, after the base class's creation step.
 */
#include "framework/ui/version_label.h"

#include <string>

#include "engine/platform/platform.h"

namespace Orvane::UI {

void VersionLabel::onCreate() {
  AdaptiveTextHolder::onCreate();
  SetText("ver. " + std::string(Engine::Platform::ApplicationVersion()));
}

}  // namespace Orvane::UI
