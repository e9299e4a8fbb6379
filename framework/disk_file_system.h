/*
 * Declares a file system that holds no data of its own: an open file is known only by the Handle
 * that Create fills in.
 */
#pragma once

#include "framework/file_system.h"

namespace Orvane {

/// The file system of the machine, through the POSIX calls.
class DiskFileSystem final : public FileSystem {
 public:
  bool Exists(const std::filesystem::path& path) override;
  // Appends to `bytes`, and `limit` counts what it already holds.
  FileProblem ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& bytes) override;
  FileProblem Create(const std::filesystem::path& path, Handle& handle) override;
  // May take fewer bytes than given; the caller passes the rest again.
  FileProblem Write(Handle handle, std::string_view bytes, std::size_t& written) override;
  FileProblem Sync(Handle handle) override;
  FileProblem Close(Handle handle) override;
  FileProblem Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
  FileProblem SyncFolder(const std::filesystem::path& folder) override;
};

}  // namespace Orvane
