/*
 * Names folders by process id and a counter, so process 41 gets "-41-0", then "-41-1".
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace TestSupport {

std::filesystem::path MakeTempFolder() {
  static std::atomic<int> counter{0};
  const auto folder = std::filesystem::temp_directory_path() /
                      ("towerblaze-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // Clears leftovers of an earlier process that had the same id.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace TestSupport
