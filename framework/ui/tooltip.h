#pragma once

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/frame_routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/ui/text_localizator_rich.h"

namespace Orvane::UI {

/// A small panel shown while the pointer rests on a TooltipTrigger; one panel serves many
/// triggers, which fill its picture and text slots before asking it to show. The panel hides itself
/// (object inactive) at start. A showing may wait a delay of scaled game time, during which the
/// panel's object is active but its background stays off; while shown, the panel is placed every
/// late frame at the showing's offset, plus the mouse position when it follows the mouse.
class Tooltip final : public Engine::Component {
 public:
  Tooltip() = default;
  Tooltip(const Tooltip&) = default;

  /// Raised when the panel becomes visible.
  Engine::BoundEvent<> OnShow;
  /// Raised by every hiding, also of a panel that was not visible.
  Engine::BoundEvent<> OnHide;
  /// Place the panel relative to the mouse position; otherwise the offset is its position.
  bool MouseFollow = true;
  /// The visible body of the panel, switched on and off.
  Engine::Ref<Engine::SceneObject> TooltipBackground;
  /// The picture slot triggers fill.
  Engine::Ref<Engine::Image> TooltipImage;
  /// The text slot triggers fill.
  Engine::Ref<Engine::RichText> TooltipText;
  /// The localizer of the text slot, for localized tooltips.
  Engine::Ref<TextLocalizatorRich> TooltipLocText;

  /// Restarts the showing: activates the panel, abandons a pending delayed showing and shows after
  /// `delay` seconds (at once when it is not positive). Offsets are screen pixels from the mouse
  /// (or from the screen's origin without mouse following), z the distance from a canvas camera.
  void Show(Engine::Vector3 offset, float delay);
  /// Shows at once at the panel's world position from when it started.
  void Show();
  /// Hides at once and deactivates the panel, which also ends a pending delayed showing.
  void Hide();
  /// The panel is visible and follows its placement.
  bool IsInShow() const { return _isInShow; }

 protected:
  void onStart() override;
  /// Runs after all per-frame work, so the panel stands at the pointer of the same frame.
  void onLateFrame() override;

 private:
  /// Takes the canvas, the rectangle and the default offset, once, at start or at an earlier showing.
  void Prepare();
  void ShowNow();
  void HideNow();
  Engine::FrameRoutine ShowDelayed(float delay);
  Engine::Vector3 PlacementPoint() const;

  Engine::Vector3 _defaultOffset{0, 0, 0};
  Engine::Vector3 _offset{0, 0, 0};
  float _activationDelay = 0;
  bool _isInShow = false;
  /// Prepared already: a panel first shown before its start (authored inactive) is not hidden by it.
  bool _prepared = false;
  Engine::Ref<Engine::Canvas> _parentCanvas;
  Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Orvane::UI
