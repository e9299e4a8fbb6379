#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/runtime.h"

namespace FuzzSupport {

/// What every target runs in: one runtime for the whole fuzzing process, a quiet log (a refused
/// file logs an error line, which at thousands of inputs a second is only noise) and a data folder
/// of its own, emptied before each input and removed at exit.
class FuzzSession {
 public:
  /// The process's session, made on first use.
  static FuzzSession& Get();

  Engine::Runtime& Runtime() { return *_runtime; }
  const std::filesystem::path& DataFolder() const { return _dataFolder; }

  /// Removes everything in the data folder.
  void ClearDataFolder() const;
  /// Writes `bytes` as the file `name` of the data folder.
  void WriteDataFile(std::string_view name, std::string_view bytes) const;
  /// Whether any file of the data folder ends in `suffix`.
  bool AnyDataFileEndsWith(std::string_view suffix) const;

  FuzzSession(const FuzzSession&) = delete;
  FuzzSession& operator=(const FuzzSession&) = delete;
  ~FuzzSession();

 private:
  FuzzSession();

  std::filesystem::path _dataFolder;
  std::unique_ptr<Engine::Runtime> _runtime;
};

}  // namespace FuzzSupport
