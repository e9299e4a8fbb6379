/*
 * Sets up the one environment that all inputs of a fuzzing process share and gives the targets a
 * private folder to fill and inspect. The first call of Get builds it; later calls return the same
 * object, so state left in the folder passes to the next input unless the target clears it.
 */
#include "support/fuzz_session.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "support/fuzz_require.h"

namespace FuzzSupport {

FuzzSession& FuzzSession::Get() {
  static FuzzSession session;
  return session;
}

FuzzSession::FuzzSession()
    : _dataFolder(std::filesystem::temp_directory_path() / ("towerblaze-fuzz-" + std::to_string(getpid()))) {
  Engine::Log::SetSink([](const Engine::LogLine&) {});
  Engine::Random::Seed(12345);
  // An earlier process with the same id may have left its folder behind, so it is removed before a
  // new one is made.
  std::filesystem::remove_all(_dataFolder);
  std::filesystem::create_directories(_dataFolder);
  Engine::Platform::SetDataFolderOverride(_dataFolder);
  // The runtime comes last so that the quiet log, fixed seed and folder override already apply
  // while it is constructed.
  _runtime = std::make_unique<Engine::Runtime>();
}

FuzzSession::~FuzzSession() {
  std::error_code ignored;
  // The error_code overload reports a failed removal instead of throwing out of the destructor.
  std::filesystem::remove_all(_dataFolder, ignored);
}

void FuzzSession::ClearDataFolder() const {
  for (const auto& entry : std::filesystem::directory_iterator(_dataFolder)) std::filesystem::remove_all(entry);
}

void FuzzSession::WriteDataFile(std::string_view name, std::string_view bytes) const {
  std::ofstream file(_dataFolder / name, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(file.good(), "the fuzz input could be written to the data folder");
}

bool FuzzSession::AnyDataFileEndsWith(std::string_view suffix) const {
  for (const auto& entry : std::filesystem::directory_iterator(_dataFolder)) {
    if (entry.path().filename().string().ends_with(suffix)) return true;
  }
  return false;
}

}  // namespace FuzzSupport
