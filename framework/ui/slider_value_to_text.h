#pragma once

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/ui/slider.h"
#include "framework/ui/adaptive_text_holder.h"

namespace Orvane::UI {

/// Shows a slider's value in a label, as the shortest text that reads back as the same value
/// ("0.25", "1"). Follows the slider's changes from creation to destruction, and shows its value
/// again each time it is enabled. Without a slider it shows nothing.
class SliderValueToText : public AdaptiveTextHolder {
 public:
  Engine::Ref<Engine::Slider> Source;

 protected:
  SliderValueToText() = default;
  /// The copy follows its own slider once created; it does not share the original's listener.
  SliderValueToText(const SliderValueToText& other) : AdaptiveTextHolder(other), Source(other.Source) {}

  void onCreate() override;
  void onEnable() override;

 private:
  void SetValue(float value);

  /// On the slider `Source` was at creation, even if `Source` changes since.
  Engine::ListenerSubscription _valueListener;
};

}  // namespace Orvane::UI
