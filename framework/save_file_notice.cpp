/*
 * Queues save-file notices in the order raised and hands them out one at a time. Taking a notice
 * removes it from Pending but leaves its kind in Raised, so that kind stays silent until Reset.
 */
#include "framework/save_file_notice.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Orvane {
namespace {

struct NoticeState {
  std::vector<SaveFileNoticeKind> Raised;
  std::deque<SaveFileNotice> Pending;
};

NoticeState& State() {
  static NoticeState state;
  return state;
}

}  // namespace

void SaveFileNotices::Raise(SaveFileNoticeKind kind, const std::filesystem::path& file) {
  NoticeState& state = State();
  // A later file with the same kind is dropped, so the notice names the first one.
  if (std::find(state.Raised.begin(), state.Raised.end(), kind) != state.Raised.end()) return;
  state.Raised.push_back(kind);
  state.Pending.push_back({kind, file});
}

std::optional<SaveFileNotice> SaveFileNotices::Take() {
  NoticeState& state = State();
  if (state.Pending.empty()) return std::nullopt;
  SaveFileNotice notice = std::move(state.Pending.front());
  state.Pending.pop_front();
  return notice;
}

void SaveFileNotices::Reset() { State() = {}; }

}  // namespace Orvane
