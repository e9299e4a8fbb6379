#pragma once

#include "framework/file_system.h"

namespace TestSupport {

/// Puts a file-system double in the disk's place while it lives.
class FileSystemSwap {
 public:
  explicit FileSystemSwap(Orvane::FileSystem& replacement) { Orvane::FileSystem::Use(&replacement); }
  ~FileSystemSwap() { Orvane::FileSystem::Use(nullptr); }
  FileSystemSwap(const FileSystemSwap&) = delete;
  FileSystemSwap& operator=(const FileSystemSwap&) = delete;
};

}  // namespace TestSupport
