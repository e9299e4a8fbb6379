#include "content/content_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Content {

std::filesystem::path ContentFolder() {
  if (const char* folder = std::getenv("TOWERBLAZE_CONTENT_DIR"); folder != nullptr && *folder != '\0') {
    return folder;
  }
  return TOWERBLAZE_CONTENT_DIR;
}

Engine::Json ReadContentFile(const std::string& fileName) {
  const std::filesystem::path path = ContentFolder() / fileName;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Game content file " + path.string() + " cannot be opened.");
  std::stringstream text;
  text << file.rdbuf();
  try {
    return Engine::Json::parse(text.str());
  } catch (const Engine::Json::exception& error) {
    throw std::runtime_error("Game content file " + path.string() + " is not valid JSON: " + error.what());
  }
}

}  // namespace Content
