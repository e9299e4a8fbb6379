/*
 * Parses colour text and applies it to the image found at creation; empty text or a missing image
 * ends the call before parsing.
 */
#include "framework/ui/set_image_color.h"

#include "engine/ui/html_color.h"

namespace Orvane::UI {

void SetImageColor::SetColor(std::string_view color) {
  if (!_image || color.empty()) return;
  if (const auto parsed = Engine::HtmlColor::TryParse(color)) _image->SetColor(*parsed);
}

void SetImageColor::onCreate() { _image = GetComponent<Engine::Image>(); }

}  // namespace Orvane::UI
