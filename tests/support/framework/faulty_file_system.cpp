/*
 * Passes file operations on to the real disk and makes chosen ones report an error. FailAt and
 * FailAlways record failures; each operation that can fail asks Fails, which counts the call and
 * looks for a matching record. Exists, ReadFile and Remove go straight through and are not
 * counted.
 */
#include "support/framework/faulty_file_system.h"

#include <algorithm>

namespace TestSupport {
namespace {

Orvane::FileSystem& Disk() { return Orvane::FileSystem::Disk(); }

}  // namespace

// Stored as an absolute call number: after two creates, occurrence 1 means call 3.
void FaultyFileSystem::FailAt(Step step, int occurrence) { _failures.push_back({step, Calls(step) + occurrence}); }

// Calls are numbered from 1, so 0 is free to mean every call.
void FaultyFileSystem::FailAlways(Step step) { _failures.push_back({step, 0}); }

int FaultyFileSystem::Calls(Step step) const { return _calls[static_cast<int>(step)]; }

bool FaultyFileSystem::Fails(Step step) {
  const int call = ++_calls[static_cast<int>(step)];
  return std::any_of(_failures.begin(), _failures.end(), [&](const Failure& failure) {
    return failure.Failing == step && (failure.Call == 0 || failure.Call == call);
  });
}

bool FaultyFileSystem::Exists(const std::filesystem::path& path) { return Disk().Exists(path); }

Orvane::FileProblem FaultyFileSystem::ReadFile(const std::filesystem::path& path, std::size_t limit,
                                               std::string& bytes) {
  return Disk().ReadFile(path, limit, bytes);
}

Orvane::FileProblem FaultyFileSystem::Create(const std::filesystem::path& path, Handle& handle) {
  if (Fails(Step::Create)) return "cannot create " + path.string() + ": Read-only file system";
  return Disk().Create(path, handle);
}

Orvane::FileProblem FaultyFileSystem::Write(Handle handle, std::string_view bytes, std::size_t& written) {
  // Fails comes first so that one-byte writes are counted too; half of one byte would be nothing,
  // so those are not shortened. Ten bytes become five, and the caller must send the rest. A
  // shortened write returns before it counts as a Write.
  if (Fails(Step::ShortWrite) && bytes.size() > 1)
    return Disk().Write(handle, bytes.substr(0, bytes.size() / 2), written);
  if (Fails(Step::Write)) {
    // A full disk takes part of the text before it refuses the rest.
    std::size_t part = 0;
    Disk().Write(handle, bytes.substr(0, bytes.size() / 2), part);
    return std::string("cannot write: No space left on device");
  }
  return Disk().Write(handle, bytes, written);
}

Orvane::FileProblem FaultyFileSystem::Sync(Handle handle) {
  if (Fails(Step::Sync)) return std::string("cannot flush to the disk: Input/output error");
  return Disk().Sync(handle);
}

Orvane::FileProblem FaultyFileSystem::Close(Handle handle) {
  if (Fails(Step::Close)) {
    // The real handle is closed even though an error is reported, so the test does not leak it.
    Disk().Close(handle);
    return std::string("cannot close: Input/output error");
  }
  return Disk().Close(handle);
}

Orvane::FileProblem FaultyFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Fails(Step::Rename)) return std::string("Read-only file system");
  return Disk().Rename(from, to);
}

void FaultyFileSystem::Remove(const std::filesystem::path& path) { Disk().Remove(path); }

Orvane::FileProblem FaultyFileSystem::SyncFolder(const std::filesystem::path& folder) {
  if (Fails(Step::SyncFolder)) return std::string("Input/output error");
  return Disk().SyncFolder(folder);
}

}  // namespace TestSupport
