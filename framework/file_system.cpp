/*
 * Keeps one process-wide choice of file system: an unowned pointer that, while null, gives way to
 * a disk object built on first use.
 */
#include "framework/file_system.h"

#include "framework/disk_file_system.h"

namespace Orvane {
namespace {

FileSystem* replacement = nullptr;

}  // namespace

FileSystem& FileSystem::Current() { return replacement != nullptr ? *replacement : Disk(); }

void FileSystem::Use(FileSystem* fileSystem) { replacement = fileSystem; }

FileSystem& FileSystem::Disk() {
  static DiskFileSystem disk;
  return disk;
}

}  // namespace Orvane
