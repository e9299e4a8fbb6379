#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

/// What a file operation failed with, in words for the log; nullopt when it worked.
using FileProblem = std::optional<std::string>;

/// The file operations the save files go through, one step at a time, so that each step can be
/// failed on purpose: the disk in the game, doubles in the tests that fail a chosen step or forget
/// what was never flushed.
class FileSystem {
 public:
  using Handle = int;

  virtual ~FileSystem() = default;

  /// Whether anything is at `path`: a file, a folder, a pipe or a link that leads nowhere.
  virtual bool Exists(const std::filesystem::path& path) = 0;
  /// Reads the whole of a regular file into `bytes`. Refuses anything else (a folder, a pipe, a
  /// device) and a file longer than `limit` bytes, and never waits for a writer.
  virtual FileProblem ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& bytes) = 0;
  /// Creates `path`, or empties it, for writing.
  virtual FileProblem Create(const std::filesystem::path& path, Handle& handle) = 0;
  /// Writes some of `bytes`, at least one, and says how many in `written`.
  virtual FileProblem Write(Handle handle, std::string_view bytes, std::size_t& written) = 0;
  /// Puts what was written through `handle` on the disk.
  virtual FileProblem Sync(Handle handle) = 0;
  virtual FileProblem Close(Handle handle) = 0;
  /// Moves `from` over `to` in one step: `to` names either its old file or `from`'s.
  virtual FileProblem Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Removes `path` if it is there; a failure loses nothing, so it is not reported.
  virtual void Remove(const std::filesystem::path& path) = 0;
  /// Puts the renames done in `folder` on the disk.
  virtual FileProblem SyncFolder(const std::filesystem::path& folder) = 0;

  /// The one the save files use: the disk, unless a test put another in its place.
  static FileSystem& Current();
  /// Puts `replacement` in the disk's place; nullptr puts the disk back.
  static void Use(FileSystem* replacement);
  static FileSystem& Disk();
};

}  // namespace Orvane
