/*
 * Shows the waiting save notices one by one, paced by `_secondsLeft`: while it is above zero the
 * current notice stays, otherwise each frame asks for the next.
 */
#include "content/ui/save_notice_banner.h"

#include <algorithm>

#include "engine/time/time.h"

namespace Content {

std::string SaveNoticeBanner::KeyFor(Orvane::SaveFileNoticeKind kind) {
  switch (kind) {
    case Orvane::SaveFileNoticeKind::SetAside:
      return "save_notice_set_aside";
    case Orvane::SaveFileNoticeKind::BackupUsed:
      return "save_notice_backup_used";
    case Orvane::SaveFileNoticeKind::NotSaved:
      return "save_notice_not_saved";
  }
  return {};
}

void SaveNoticeBanner::onStart() {
  if (Group) Group->SetAlpha(0);
  ShowNext();
}

void SaveNoticeBanner::onFrame() {
  if (!Showing()) {
    ShowNext();
    return;
  }
  _secondsLeft -= Engine::Time::UnscaledDelta();
  // Full until the last 0.6 s: 3 s left gives 5, clamped to 1; 0.3 s gives 0.5; zero or less gives
  // 0, which leaves the banner hidden.
  if (Group) Group->SetAlpha(std::clamp(_secondsLeft / FadeSeconds, 0.0f, 1.0f));
}

void SaveNoticeBanner::ShowNext() {
  const std::optional<Orvane::SaveFileNotice> notice = Orvane::SaveFileNotices::Take();
  if (!notice) return;
  if (Text) {
    Text->SetKey(KeyFor(notice->Kind));
    Text->Translate();
  }
  if (Group) Group->SetAlpha(1);
  _secondsLeft = ShowSeconds;
}

}  // namespace Content
