/*
 * Carries out file operations through POSIX calls, returning a text for a failure and nullopt for
 * success. To write a file, a caller uses Create, then Write until all bytes are taken, then Sync
 * and Close; Rename and SyncFolder can follow to put it in place. The handle is a plain descriptor
 * that the caller must close, while ReadFile and SyncFolder open and close their own.
 */
#include "framework/disk_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Orvane {
namespace {

// The text of errno, read before anything else can change it.
std::string LastErrorText() {
  const int error = errno;
  return std::system_category().message(error);
}

FileProblem ReadOpenFile(int descriptor, std::size_t limit, std::string& bytes) {
  struct stat status {};
  // Examines the open descriptor, not the path, so the answer is about the very file that is read.
  if (::fstat(descriptor, &status) != 0) return "it cannot be examined: " + LastErrorText();
  if (!S_ISREG(status.st_mode)) return std::string("it is not a regular file");
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count == 0) return std::nullopt;
    if (count < 0) {
      // A signal interrupted the call before any data came, so it is simply repeated.
      if (errno == EINTR) continue;
      return "it cannot be read: " + LastErrorText();
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
    // Checked after appending, so a failed read leaves data behind: with a limit of 10000, full
    // reads bring 4096, 8192 and then 12288 bytes, and the third fails. Exactly 10000 bytes pass.
    if (bytes.size() > limit) return "it is longer than " + std::to_string(limit) + " bytes";
  }
}

}  // namespace

bool DiskFileSystem::Exists(const std::filesystem::path& path) {
  std::error_code error;
  // Looks at a link itself, so one whose target is missing still exists.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

FileProblem DiskFileSystem::ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return "it cannot be opened: " + LastErrorText();
  // The problem text is complete before close can change errno.
  FileProblem problem = ReadOpenFile(descriptor, limit, bytes);
  ::close(descriptor);
  return problem;
}

FileProblem DiskFileSystem::Create(const std::filesystem::path& path, Handle& handle) {
  // An existing file is emptied, but a symbolic link at the end of the path is refused.
  handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (handle < 0) return "cannot create " + path.string() + ": " + LastErrorText();
  return std::nullopt;
}

FileProblem DiskFileSystem::Write(Handle handle, std::string_view bytes, std::size_t& written) {
  for (;;) {
    const ssize_t count = ::write(handle, bytes.data(), bytes.size());
    if (count >= 0) {
      written = static_cast<std::size_t>(count);
      return std::nullopt;
    }
    if (errno != EINTR) return "cannot write: " + LastErrorText();
  }
}

FileProblem DiskFileSystem::Sync(Handle handle) {
  if (::fsync(handle) != 0) return "cannot flush to the disk: " + LastErrorText();
  return std::nullopt;
}

FileProblem DiskFileSystem::Close(Handle handle) {
  // Not repeated on EINTR: Linux has released the descriptor by then, and its number may already
  // belong to another file.
  if (::close(handle) != 0) return "cannot close: " + LastErrorText();
  return std::nullopt;
}

FileProblem DiskFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastErrorText();
  return std::nullopt;
}

void DiskFileSystem::Remove(const std::filesystem::path& path) { ::unlink(path.c_str()); }

// Flushing a folder makes the names in it durable, such as one just changed by Rename.
FileProblem DiskFileSystem::SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return LastErrorText();
  FileProblem problem;
  if (::fsync(descriptor) != 0) problem = LastErrorText();
  ::close(descriptor);
  return problem;
}

}  // namespace Orvane
