/*
 * Moves whole files between disk and memory, in binary mode both ways so that no line ending is
 * translated and tests can compare exact bytes.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace TestSupport {

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace TestSupport
