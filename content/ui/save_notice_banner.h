#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "framework/save_file_notice.h"
#include "framework/ui/text_localizator_rich.h"

namespace Content {

/// Tells the player, in the game's own words, what happened to the save files: one notice at a
/// time at the top of the screen, for a few seconds of real time (the game may be paused), then it
/// fades. Notices raised before the banner existed (the files load at start-up) are shown first.
class SaveNoticeBanner final : public Engine::Component {
 public:
  /// Faded in and out; its object stays active.
  Engine::Ref<Engine::CanvasGroup> Group;
  /// The notice's text.
  Engine::Ref<Orvane::UI::TextLocalizatorRich> Text;
  float ShowSeconds = 7;
  float FadeSeconds = 0.6f;

  /// The interface text of a notice.
  static std::string KeyFor(Orvane::SaveFileNoticeKind kind);
  bool Showing() const { return _secondsLeft > 0; }

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  void ShowNext();

  float _secondsLeft = 0;
};

}  // namespace Content
