/*
 * Models a disk with two maps from path to file record: `_names` is what a reader sees now,
 * `_flushedNames` what a power cut leaves. Both may point at the same record, which holds current
 * and flushed bytes, so names and contents become lasting separately, through SyncFolder and Sync.
 * The file operations other than Exists ask Runs for a step, which lets a test stop the machine at
 * a chosen point, restart it and look at what survived.
 */
#include "support/framework/forgetful_file_system.h"

namespace TestSupport {
namespace {

const std::string Stopped = "the machine stopped";

}  // namespace

void ForgetfulFileSystem::Put(const std::filesystem::path& path, const std::string& bytes) {
  auto file = std::make_shared<File>(File{bytes, bytes});
  _names[path] = file;
  _flushedNames[path] = file;
}

std::optional<std::string> ForgetfulFileSystem::Bytes(const std::filesystem::path& path) const {
  const auto found = _names.find(path);
  if (found == _names.end()) return std::nullopt;
  return found->second->Bytes;
}

// The limit counts from the steps already taken: after 3 steps, StopAfter(2) sets 5, so two more
// succeed and the next fails.
void ForgetfulFileSystem::StopAfter(int steps) { _stopAt = _steps + steps; }

void ForgetfulFileSystem::Restart(Stop stop) {
  if (stop == Stop::PowerCut) {
    _names = _flushedNames;
    // A name flushed without its bytes comes back with the older flushed bytes, which are empty
    // for a new file never synced.
    for (auto& [path, file] : _names) file->Bytes = file->Flushed;
  } else {
    _flushedNames = _names;
    for (auto& [path, file] : _names) file->Flushed = file->Bytes;
  }
  _open.clear();
  _steps = 0;
  _stopAt.reset();
}

bool ForgetfulFileSystem::Runs() {
  if (_stopAt && _steps >= *_stopAt) return false;
  ++_steps;
  return true;
}

bool ForgetfulFileSystem::Exists(const std::filesystem::path& path) { return _names.contains(path); }

Orvane::FileProblem ForgetfulFileSystem::ReadFile(const std::filesystem::path& path, std::size_t limit,
                                                  std::string& bytes) {
  if (!Runs()) return Stopped;
  const auto found = _names.find(path);
  if (found == _names.end()) return std::string("it cannot be opened: No such file or directory");
  if (found->second->Bytes.size() > limit) return "it is longer than " + std::to_string(limit) + " bytes";
  bytes = found->second->Bytes;
  return std::nullopt;
}

Orvane::FileProblem ForgetfulFileSystem::Create(const std::filesystem::path& path, Handle& handle) {
  if (!Runs()) return Stopped;
  auto& file = _names[path];
  if (file) {
    // Only the current bytes go; the flushed ones stay until Sync, so a power cut before it brings
    // the old content back.
    file->Bytes.clear();
  } else {
    file = std::make_shared<File>();
  }
  handle = _nextHandle++;
  _open[handle] = file;
  return std::nullopt;
}

Orvane::FileProblem ForgetfulFileSystem::Write(Handle handle, std::string_view bytes, std::size_t& written) {
  if (!Runs()) return Stopped;
  _open.at(handle)->Bytes.append(bytes);
  written = bytes.size();
  return std::nullopt;
}

Orvane::FileProblem ForgetfulFileSystem::Sync(Handle handle) {
  if (!Runs()) return Stopped;
  File& file = *_open.at(handle);
  file.Flushed = file.Bytes;
  return std::nullopt;
}

Orvane::FileProblem ForgetfulFileSystem::Close(Handle handle) {
  // The handle goes before the step is counted, so it is released even when Close reports a stop.
  _open.erase(handle);
  if (!Runs()) return Stopped;
  return std::nullopt;
}

Orvane::FileProblem ForgetfulFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!Runs()) return Stopped;
  const auto found = _names.find(from);
  if (found == _names.end()) return std::string("No such file or directory");
  _names[to] = found->second;
  _names.erase(from);
  return std::nullopt;
}

void ForgetfulFileSystem::Remove(const std::filesystem::path& path) {
  if (Runs()) _names.erase(path);
}

Orvane::FileProblem ForgetfulFileSystem::SyncFolder(const std::filesystem::path& folder) {
  if (!Runs()) return Stopped;
  // Old entries of the folder go first, so that names removed or renamed away do not come back
  // after a power cut.
  for (auto entry = _flushedNames.begin(); entry != _flushedNames.end();) {
    entry = entry->first.parent_path() == folder ? _flushedNames.erase(entry) : std::next(entry);
  }
  for (const auto& [path, file] : _names) {
    if (path.parent_path() == folder) _flushedNames[path] = file;
  }
  return std::nullopt;
}

}  // namespace TestSupport
