#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Durability {

/// One run of the save loop program on a data folder, started with posix_spawn; its standard output
/// comes back through a pipe. A worker still running when its handle goes is killed and reaped.
class SaveLoopWorker {
 public:
  /// Starts `program` on `dataFolder`. Throws std::runtime_error when it cannot be started.
  SaveLoopWorker(const std::filesystem::path& program, const std::filesystem::path& dataFolder);
  ~SaveLoopWorker();
  SaveLoopWorker(const SaveLoopWorker&) = delete;
  SaveLoopWorker& operator=(const SaveLoopWorker&) = delete;

  /// Waits up to `timeout` for the first "saved N" line and returns N; nullopt when the worker
  /// ended or stayed silent first.
  std::optional<std::int32_t> WaitForFirstSave(std::chrono::milliseconds timeout);
  /// Sends SIGKILL, reaps the worker and returns its wait status.
  int Kill();
  /// After `Kill`: the N of the last "saved N" line the worker printed, or nullopt when none.
  std::optional<std::int32_t> LastSave();

 private:
  /// Adds what the pipe holds to `_outputText`; false at the end of the output.
  bool ReadSome();

  pid_t _pid = -1;
  /// The read end of the worker's standard output.
  int _output = -1;
  std::string _outputText;
};

}  // namespace Durability
