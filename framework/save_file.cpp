#include "framework/save_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "framework/file_system.h"
#include "framework/save_file_notice.h"

namespace Orvane {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A parsed and accepted file, or what kept it from being one.
struct Attempt {
  std::string Bytes;
  std::optional<Engine::Json> Object;
  std::string Problem;
};

Attempt ReadObject(const std::filesystem::path& file, const SaveFile::Check& check) {
  Attempt attempt;
  if (auto problem = FileSystem::Current().ReadFile(file, SaveFile::SizeLimit, attempt.Bytes)) {
    attempt.Problem = *problem;
    return attempt;
  }
  std::string_view text = attempt.Bytes;
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  Engine::Json object;
  try {
    object = Engine::Json::parse(text);
  } catch (const Engine::Json::exception& error) {  // a syntax error, or a number no 32-bit float holds
    attempt.Problem = std::string("it is not valid JSON: ") + error.what();
    return attempt;
  }
  if (!object.is_object()) {
    attempt.Problem = std::string("it holds a JSON ") + object.type_name() + " instead of an object";
    return attempt;
  }
  if (check) {
    if (auto problem = check(object)) {
      attempt.Problem = *problem;
      return attempt;
    }
  }
  attempt.Object = std::move(object);
  return attempt;
}

FileProblem WriteAll(FileSystem& files, FileSystem::Handle handle, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t written = 0;
    if (auto problem = files.Write(handle, bytes, written)) return problem;
    bytes.remove_prefix(std::min(written, bytes.size()));
  }
  return files.Sync(handle);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Writes `bytes` to `temporary` and flushes them to the disk; on failure nothing is left behind.
FileProblem WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
  FileSystem& files = FileSystem::Current();
  FileSystem::Handle handle = -1;
  if (auto problem = files.Create(temporary, handle)) return problem;
  FileProblem problem = WriteAll(files, handle, bytes);
  if (FileProblem closed = files.Close(handle); closed && !problem) problem = "the temporary file " + *closed;
  if (problem) files.Remove(temporary);
  return problem;
}

// Moves a flushed temporary file over `file`; on failure the temporary file is removed.
FileProblem Commit(const std::filesystem::path& temporary, const std::filesystem::path& file) {
  FileSystem& files = FileSystem::Current();
  if (auto problem = files.Rename(temporary, file)) {
    files.Remove(temporary);
    return "cannot replace the file: " + *problem;
  }
  // Failing here loses nothing that is already on the disk; the rename may not outlive a power cut.
  if (auto problem = files.SyncFolder(FolderOf(file))) {
    Engine::Log::Warning("Save file: could not flush the folder " + FolderOf(file).string() + ": " + *problem);
  }
  return std::nullopt;
}

// Replaces `file` with `bytes` through its temporary file, so that `file` always holds either the old
// or the whole new text.
FileProblem ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = SaveFile::TemporaryPath(file);
  if (auto problem = WriteTemporary(temporary, bytes)) return problem;
  return Commit(temporary, file);
}

// Keeps a previous file that reads cleanly as the backup.
void KeepBackup(const std::filesystem::path& file) {
  if (!FileSystem::Current().Exists(file)) return;
  const Attempt previous = ReadObject(file, nullptr);
  if (!previous.Object) return;
  const std::filesystem::path backup = SaveFile::BackupPath(file);
  if (auto problem = ReplaceAtomically(backup, previous.Bytes)) {
    Engine::Log::Warning("Save file: could not keep the backup " + backup.string() + ": " + *problem);
  }
}

// Sets an unusable file aside as its ".corrupt" (replacing an older one), so that its bytes stay for
// a look and the next save does not take them for the player's.
void MoveAside(const std::filesystem::path& file, const std::string& problem) {
  const std::filesystem::path corrupt = SaveFile::CorruptPath(file);
  if (auto failure = FileSystem::Current().Rename(file, corrupt)) {
    Engine::Log::Error("Save file: " + file.string() + " cannot be used (" + problem +
                       ") and could not be moved aside as " + corrupt.string() + ": " + *failure);
    return;
  }
  Engine::Log::Error("Save file: " + file.string() + " cannot be used (" + problem + "); it was moved aside as " +
                     corrupt.string());
}

// Puts the backup's text in `file`'s place. Its object is used even when that fails (a read-only
// folder): the player's progress is in it either way.
void RestoreBackup(const std::filesystem::path& file, const std::string& bytes) {
  const std::filesystem::path backup = SaveFile::BackupPath(file);
  if (auto problem = ReplaceAtomically(file, bytes)) {
    Engine::Log::Error("Save file: could not put the backup " + backup.string() + " back as " + file.string() + ": " +
                       *problem + "; its values are used all the same");
  } else {
    Engine::Log::Warning("Save file: " + file.string() + " was restored from " + backup.string());
  }
  SaveFileNotices::Raise(SaveFileNoticeKind::BackupUsed, file);
}

// The backup of a file that is missing or was found unusable, when the backup is usable.
std::optional<Engine::Json> UseBackup(const std::filesystem::path& file, const SaveFile::Check& check) {
  const std::filesystem::path backup = SaveFile::BackupPath(file);
  if (!FileSystem::Current().Exists(backup)) return std::nullopt;
  Attempt fallback = ReadObject(backup, check);
  if (!fallback.Object) {
    Engine::Log::Error("Save file: the backup " + backup.string() + " cannot be used either (" + fallback.Problem +
                       ")");
    return std::nullopt;
  }
  RestoreBackup(file, fallback.Bytes);
  return std::move(fallback.Object);
}

SaveFileContent ReadMissing(const std::filesystem::path& file, const SaveFile::Check& check) {
  // A crash while a backup was being put back leaves the backup alone: it is the player's save.
  if (std::optional<Engine::Json> restored = UseBackup(file, check)) {
    return {SaveFileStatus::RestoredFromBackup, std::move(restored)};
  }
  const std::filesystem::path backup = SaveFile::BackupPath(file);
  if (!FileSystem::Current().Exists(backup)) return {SaveFileStatus::Missing, std::nullopt};
  // An unusable backup alone: set it aside, so that it is reported once and not read again.
  MoveAside(backup, "it is the backup of a missing file and cannot be used");
  SaveFileNotices::Raise(SaveFileNoticeKind::SetAside, file);
  return {SaveFileStatus::Unusable, std::nullopt};
}

}  // namespace

bool SaveFile::Exists(const std::filesystem::path& file) {
  FileSystem& files = FileSystem::Current();
  return files.Exists(file) || files.Exists(BackupPath(file));
}

SaveFileContent SaveFile::Read(const std::filesystem::path& file, const Check& check) {
  if (!FileSystem::Current().Exists(file)) return ReadMissing(file, check);
  Attempt attempt = ReadObject(file, check);
  if (attempt.Object) return {SaveFileStatus::Loaded, std::move(attempt.Object)};
  MoveAside(file, attempt.Problem);
  if (std::optional<Engine::Json> restored = UseBackup(file, check)) {
    return {SaveFileStatus::RestoredFromBackup, std::move(restored)};
  }
  SaveFileNotices::Raise(SaveFileNoticeKind::SetAside, file);
  return {SaveFileStatus::Unusable, std::nullopt};
}

bool SaveFile::Write(const std::filesystem::path& file, const Engine::Json& object, bool compressed) {
  std::string text(ByteOrderMark);
  try {
    text += object.dump(compressed ? -1 : 2);
  } catch (const Engine::Json::exception& error) {
    Engine::Log::Error("Save file: could not write " + file.string() + ": " + error.what());
    return false;
  }
  // The new text is on the disk before the old file becomes the backup, so a failed write changes nothing.
  const std::filesystem::path temporary = TemporaryPath(file);
  FileProblem problem = WriteTemporary(temporary, text);
  if (!problem) {
    KeepBackup(file);
    problem = Commit(temporary, file);
  }
  if (problem) {
    Engine::Log::Error("Save file: could not write " + file.string() + ": " + *problem);
    SaveFileNotices::Raise(SaveFileNoticeKind::NotSaved, file);
  }
  return !problem;
}

std::filesystem::path SaveFile::BackupPath(const std::filesystem::path& file) {
  return std::filesystem::path(file) += ".bak";
}

std::filesystem::path SaveFile::CorruptPath(const std::filesystem::path& file) {
  return std::filesystem::path(file) += ".corrupt";
}

std::filesystem::path SaveFile::TemporaryPath(const std::filesystem::path& file) {
  return std::filesystem::path(file) += ".tmp";
}

}  // namespace Orvane
