#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Orvane::UI {

/// Colours the image on its object from colour text, as content writes it ("#RGB", "#RRGGBB",
/// "#RGBA", "#RRGGBBAA" or a colour name; see Engine::HtmlColor). One per object.
class SetImageColor : public Engine::Component {
 public:
  SetImageColor() = default;
  SetImageColor(const SetImageColor&) = default;

  /// Text that is not a colour leaves the image as it is.
  void SetColor(std::string_view color);

 protected:
  void onCreate() override;

 private:
  Engine::Ref<Engine::Image> _image;
};

}  // namespace Orvane::UI
