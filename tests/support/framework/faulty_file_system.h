#pragma once

#include <vector>

#include "framework/file_system.h"

namespace TestSupport {

/// The disk, with one chosen step failing as a full disk, a read-only folder or a pulled cable would
/// make it fail. Every other step goes to the disk.
class FaultyFileSystem final : public Orvane::FileSystem {
 public:
  enum class Step { Create, ShortWrite, Write, Sync, Close, Rename, SyncFolder };

  /// Fails the `occurrence`-th call (from 1) of `step` from now on; a ShortWrite writes half of what
  /// it is given and says so, without failing.
  void FailAt(Step step, int occurrence = 1);
  /// Fails every later call of `step`, as a read-only folder fails every create and rename.
  void FailAlways(Step step);
  /// How many calls of `step` came so far.
  int Calls(Step step) const;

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
  // Counts a call of `step`; true when it is the one to fail.
  bool Fails(Step step);

  struct Failure {
    Step Failing;
    int Call;  // 0 for every call
  };
  std::vector<Failure> _failures;
  int _calls[7] = {};
};

}  // namespace TestSupport
