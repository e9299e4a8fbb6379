#pragma once

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "framework/ui/tooltip.h"

namespace Orvane::UI {

/// Drives a shared Tooltip panel from an element's pointer enter and exit: on enter it fills the
/// panel with its own picture and text (plain, or localized by key) and shows it at `Offset` after
/// `Delay`; on exit it hides it. A trigger that fills nothing shows what the previous one left.
class TooltipTrigger final : public Engine::Component,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler {
 public:
  TooltipTrigger() = default;
  TooltipTrigger(const TooltipTrigger&) = default;

  /// Raised on every pointer enter, with or without a panel.
  Engine::BoundEvent<> PointerEnter;
  /// Raised on every pointer exit, with or without a panel.
  Engine::BoundEvent<> PointerExit;
  Engine::Ref<Tooltip> TooltipRoot;
  /// The panel's offset from the pointer, or its position when the panel does not follow the mouse.
  Engine::Vector3 Offset{0, 0, 0};
  /// Scaled seconds before the panel becomes visible.
  float Delay = 0;
  bool UseCustomImage = false;
  /// Custom text wins over localization: with it, the panel's localizer is left with no key, so
  /// that neither a re-enable nor a language change writes over the custom text.
  bool UseCustomText = false;
  /// Localize the panel's text with `LocalizationKey`; only without custom text.
  bool UseCustomLocalization = false;

  Engine::Object* CustomImage() const { return _customImage.Get(); }
  void SetCustomImage(const Engine::Object* image) { _customImage = image; }
  const std::string& CustomText() const { return _customText; }
  void SetCustomText(std::string text) { _customText = std::move(text); }
  const std::string& LocalizationKey() const { return _localizationKey; }
  void SetLocalizationKey(std::string key) { _localizationKey = std::move(key); }

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 private:
  void FillImage(Tooltip& tooltip) const;
  void FillText(Tooltip& tooltip) const;

  Engine::Ref<Engine::Object> _customImage;
  std::string _customText;
  std::string _localizationKey;
};

}  // namespace Orvane::UI
