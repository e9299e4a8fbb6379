#pragma once

#include <filesystem>

namespace Orvane {

/// An object that mirrors one save file in the data folder.
class ISaveLoadFile {
 public:
  virtual ~ISaveLoadFile() = default;

  /// The full path of the object's file.
  virtual std::filesystem::path FileFullPath() const = 0;
  /// Writes the object to its file, on one line when `compressed`, indented otherwise. Returns whether
  /// the file was written; a failure is logged and leaves the previous file in place.
  virtual bool SaveToFile(bool compressed) = 0;
  /// Reads the object from its file. False when there is no usable file; the values then stay.
  virtual bool LoadFromFile() = 0;

 protected:
  ISaveLoadFile() = default;
  ISaveLoadFile(const ISaveLoadFile&) = default;
  ISaveLoadFile& operator=(const ISaveLoadFile&) = default;
};

}  // namespace Orvane
