/*
 * Passes the configured link to `Utils::OpenURL` unless it is blank.
 */
#include "framework/open_url.h"

#include "engine/core/unicode_text.h"
#include "framework/utils.h"

namespace Orvane {

void OpenURL::Open() {
  if (!Engine::IsBlank(URL)) Utils::OpenURL(URL);
}

}  // namespace Orvane
