#include "framework/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace Orvane {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The text of errno, read before anything else can change it.
std::string LastErrorText() {
  const int error = errno;
  return std::system_category().message(error);
}

// A parsed and accepted file, or what kept it from being one.
struct Attempt {
  std::string Bytes;
  std::optional<Engine::Json> Object;
  std::string Problem;
};

std::optional<std::string> ReadBytes(const std::filesystem::path& file, std::string& bytes) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return "it cannot be opened: " + LastErrorText();
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const std::string reason = LastErrorText();
      ::close(descriptor);
      return "it cannot be read: " + reason;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  return std::nullopt;
}

Attempt ReadObject(const std::filesystem::path& file, const SaveFile::Check& check) {
  Attempt attempt;
  if (auto problem = ReadBytes(file, attempt.Bytes)) {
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

std::optional<std::string> WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return "cannot write: " + LastErrorText();
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (::fsync(descriptor) != 0) return "cannot flush to the disk: " + LastErrorText();
  return std::nullopt;
}

// Makes a rename next to `file` durable. Failing here loses nothing that is already on the disk.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0 || ::fsync(descriptor) != 0) {
    const std::string reason = LastErrorText();
    Engine::Log::Warning("Save file: could not flush the folder " + folder.string() + ": " + reason);
  }
  if (descriptor >= 0) ::close(descriptor);
}

// Writes `bytes` to `temporary` and flushes them to the disk; on failure nothing is left behind.
std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) {
    const std::string reason = LastErrorText();
    return "cannot create " + temporary.string() + ": " + reason;
  }
  std::optional<std::string> problem = WriteAll(descriptor, bytes);
  if (::close(descriptor) != 0 && !problem) problem = "cannot close the temporary file: " + LastErrorText();
  if (problem) ::unlink(temporary.c_str());
  return problem;
}

// Moves a flushed temporary file over `file`; on failure the temporary file is removed.
std::optional<std::string> Commit(const std::filesystem::path& temporary, const std::filesystem::path& file) {
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const std::string reason = LastErrorText();
    ::unlink(temporary.c_str());
    return "cannot replace the file: " + reason;
  }
  SyncFolder(file);
  return std::nullopt;
}

// Replaces `file` with `bytes` through its temporary file, so that `file` always holds either the old
// or the whole new text.
std::optional<std::string> ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = SaveFile::TemporaryPath(file);
  if (auto problem = WriteTemporary(temporary, bytes)) return problem;
  return Commit(temporary, file);
}

// Keeps a previous file that reads cleanly as the backup.
void KeepBackup(const std::filesystem::path& file) {
  if (!SaveFile::Exists(file)) return;
  const Attempt previous = ReadObject(file, nullptr);
  if (!previous.Object) return;
  const std::filesystem::path backup = SaveFile::BackupPath(file);
  if (auto problem = ReplaceAtomically(backup, previous.Bytes)) {
    Engine::Log::Warning("Save file: could not keep the backup " + backup.string() + ": " + *problem);
  }
}

bool MoveAside(const std::filesystem::path& file, const std::string& problem) {
  const std::filesystem::path corrupt = SaveFile::CorruptPath(file);
  std::error_code error;
  std::filesystem::rename(file, corrupt, error);
  if (error) {
    Engine::Log::Error("Save file: " + file.string() + " cannot be used (" + problem +
                       ") and could not be moved aside as " + corrupt.string() + ": " + error.message());
    return false;
  }
  Engine::Log::Error("Save file: " + file.string() + " cannot be used (" + problem + "); it was moved aside as " +
                     corrupt.string());
  return true;
}

// After `file` was moved aside: the backup's text in its place, when the backup is usable.
std::optional<Engine::Json> RestoreBackup(const std::filesystem::path& file, const SaveFile::Check& check) {
  const std::filesystem::path backup = SaveFile::BackupPath(file);
  if (!SaveFile::Exists(backup)) return std::nullopt;
  Attempt fallback = ReadObject(backup, check);
  if (!fallback.Object) {
    Engine::Log::Error("Save file: the backup " + backup.string() + " cannot be used either (" + fallback.Problem +
                       ")");
    return std::nullopt;
  }
  if (auto problem = ReplaceAtomically(file, fallback.Bytes)) {
    Engine::Log::Error("Save file: could not put the backup back as " + file.string() + ": " + *problem);
  } else {
    Engine::Log::Warning("Save file: " + file.string() + " was restored from " + backup.string());
  }
  return std::move(fallback.Object);
}

}  // namespace

bool SaveFile::Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

SaveFileContent SaveFile::Read(const std::filesystem::path& file, const Check& check) {
  if (!Exists(file)) return {SaveFileStatus::Missing, std::nullopt};
  Attempt attempt = ReadObject(file, check);
  if (attempt.Object) return {SaveFileStatus::Loaded, std::move(attempt.Object)};
  if (!MoveAside(file, attempt.Problem)) return {SaveFileStatus::Unusable, std::nullopt};
  std::optional<Engine::Json> restored = RestoreBackup(file, check);
  if (!restored) return {SaveFileStatus::Unusable, std::nullopt};
  return {SaveFileStatus::RestoredFromBackup, std::move(restored)};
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
  std::optional<std::string> problem = WriteTemporary(temporary, text);
  if (!problem) {
    KeepBackup(file);
    problem = Commit(temporary, file);
  }
  if (problem) Engine::Log::Error("Save file: could not write " + file.string() + ": " + *problem);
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
