#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/file_system.h"

namespace TestSupport {

/// A file system in memory that stops on demand: after a chosen number of steps every step fails.
/// A restart after a power cut keeps only what was flushed (a file's bytes by Sync, its name in its
/// folder by SyncFolder), the worst a real disk may do; after a killed process it keeps every step.
class ForgetfulFileSystem final : public Orvane::FileSystem {
 public:
  enum class Stop { PowerCut, ProcessKilled };

  /// Puts a file that is already safely on the disk.
  void Put(const std::filesystem::path& path, const std::string& bytes);
  /// The bytes of `path` as a reader would see them now, or nullopt when it is not there.
  std::optional<std::string> Bytes(const std::filesystem::path& path) const;
  /// Stops the machine after `steps` more steps: each later one fails.
  void StopAfter(int steps);
  /// Starts again after a stop, with what the disk kept.
  void Restart(Stop stop = Stop::PowerCut);
  /// The steps taken since the last restart.
  int Steps() const { return _steps; }

  bool Exists(const std::filesystem::path& path) override;
  Orvane::FileProblem ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& bytes) override;
  Orvane::FileProblem Create(const std::filesystem::path& path, Handle& handle) override;
  Orvane::FileProblem Write(Handle handle, std::string_view bytes, std::size_t& written) override;
  Orvane::FileProblem Sync(Handle handle) override;
  Orvane::FileProblem Close(Handle handle) override;
  Orvane::FileProblem Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
  Orvane::FileProblem SyncFolder(const std::filesystem::path& folder) override;

 private:
  struct File {
    std::string Bytes;
    std::string Flushed;
  };
  using Folder = std::map<std::filesystem::path, std::shared_ptr<File>>;

  // Counts a step; false once the machine has stopped.
  bool Runs();

  Folder _names;
  Folder _flushedNames;
  std::map<Handle, std::shared_ptr<File>> _open;
  Handle _nextHandle = 1;
  int _steps = 0;
  std::optional<int> _stopAt;
};

}  // namespace TestSupport
