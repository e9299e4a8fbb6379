#pragma once

// The one place that reads and writes the game's save files: one JSON object per file, written as
// UTF-8 with the byte-order mark.
//
// Writing never leaves a truncated or empty file behind: the text goes to "NAME.tmp" in the same
// folder, is flushed to the disk and then renamed over the old file. A previous file that still
// reads cleanly is kept as "NAME.bak" first.
//
// Reading accepts the text with or without the byte-order mark, from a regular file of at most
// SizeLimit bytes. A file that cannot be read or parsed, or whose content its owner refuses, is moved
// aside as "NAME.corrupt" (replacing an older one) with an error line. "NAME.bak" is then used when it
// reads cleanly and is accepted, and is put back in the file's place (through "NAME.tmp" again); so
// is a backup found without its file, as a crash while putting it back leaves it. What the player
// should hear of (a file set aside, a backup used, a file not written) goes to SaveFileNotices.
//
// Every step goes through FileSystem::Current(), which tests replace to fail steps on purpose.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/json.h"

namespace Orvane {

/// What reading a save file found.
enum class SaveFileStatus {
  /// There is no file.
  Missing,
  /// The file was read and accepted.
  Loaded,
  /// The file was unusable and was moved aside; its backup was accepted and put in its place.
  RestoredFromBackup,
  /// The file was unusable and was moved aside; there was no usable backup.
  Unusable,
};

struct SaveFileContent {
  SaveFileStatus Status = SaveFileStatus::Missing;
  /// The accepted object: present exactly when Status is Loaded or RestoredFromBackup.
  std::optional<Engine::Json> Object;
};

class SaveFile {
 public:
  /// Says what is wrong with a parsed object, or nullopt when its owner can take it. It may first
  /// take out values its owner would rather do without than refuse the file for.
  using Check = std::function<std::optional<std::string>(Engine::Json&)>;

  /// No save file of the game comes near this size; anything longer is not one.
  static constexpr std::size_t SizeLimit = 512 * 1024;

  SaveFile() = delete;

  /// Whether something is saved at `file`: the file, or its backup alone.
  static bool Exists(const std::filesystem::path& file);
  /// Reads the object in `file` and has `check` accept it (see the notes at the top of this header).
  static SaveFileContent Read(const std::filesystem::path& file, const Check& check);
  /// Writes `object` to `file`, on one line when `compressed`, else indented by two spaces. Returns
  /// false, with an error line naming the file and the reason, when it could not be written; the
  /// previous file is then left as it was. Never throws for a file-system failure.
  static bool Write(const std::filesystem::path& file, const Engine::Json& object, bool compressed);

  static std::filesystem::path BackupPath(const std::filesystem::path& file);
  static std::filesystem::path CorruptPath(const std::filesystem::path& file);
  static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

}  // namespace Orvane
