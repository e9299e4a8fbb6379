#pragma once

#include <filesystem>
#include <optional>

namespace Orvane {

/// Something about the save files that the player should hear of, in the game's own words.
enum class SaveFileNoticeKind {
  /// A file was damaged and was set aside; there was no backup to use.
  SetAside,
  /// A file was damaged or missing and its backup was used in its place.
  BackupUsed,
  /// A file could not be written: the disk is full or the folder cannot be written.
  NotSaved,
};

struct SaveFileNotice {
  SaveFileNoticeKind Kind;
  std::filesystem::path File;
};

/// The notices of this run, each kind once: the save files raise them, possibly before any screen
/// exists (the files load at start-up), and the interface takes them when it can show them.
class SaveFileNotices {
 public:
  SaveFileNotices() = delete;

  /// Keeps a notice of `kind` unless this run already had one.
  static void Raise(SaveFileNoticeKind kind, const std::filesystem::path& file);
  /// The oldest notice not yet taken.
  static std::optional<SaveFileNotice> Take();
  /// Forgets every notice, taken or not, as at the start of a run.
  static void Reset();
};

}  // namespace Orvane
