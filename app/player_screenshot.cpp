/*
 * Saves a picture of the current frame under a name made from the local time. The folder is found
 * and created first, then a free name is looked for in it, and only then is the frame captured. A
 * failure at any of these stages is logged and gives an empty result instead of an exception from
 * the file checks.
 */
#include "app/player_screenshot.h"

#include <system_error>

#include "app/local_time.h"
#include "engine/core/log.h"
#include "engine/platform/user_folders.h"
#include "engine/render/screenshot.h"

namespace App {
namespace {

constexpr std::string_view PictureTitle = "Tower Blaze";

bool Exists(const std::filesystem::path& path) {
  // With an error code the call does not throw; a path that cannot be examined counts as not
  // existing, which ends the search for a free name.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::string PlayerScreenshotFileName(const std::tm& localTime) {
  // The stamp takes 19 characters for a four-digit year, and strftime returns that length without
  // the closing null.
  char stamp[32];
  const std::size_t length = std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H-%M-%S", &localTime);
  return std::string(PictureTitle) + " " + std::string(stamp, length) + ".png";
}

std::filesystem::path FreePlayerScreenshotPath(const std::filesystem::path& folder, const std::tm& localTime) {
  const std::filesystem::path plain = folder / PlayerScreenshotFileName(localTime);
  std::filesystem::path path = plain;
  for (int copy = 2; Exists(path); ++copy) {
    // Built from the plain name each time, so the third picture of a second ends in " (3).png" and
    // not in " (2) (3).png".
    path = folder / (plain.stem().string() + " (" + std::to_string(copy) + ")" + plain.extension().string());
  }
  return path;
}

std::optional<std::filesystem::path> PlayerScreenshotFolder() {
  const std::optional<std::filesystem::path> pictures =
      Engine::UserFolders::Pictures(Engine::UserFolders::ProcessEnvironment());
  if (!pictures) return std::nullopt;
  return *pictures / PictureTitle;
}

std::optional<std::filesystem::path> SavePlayerScreenshot() {
  const std::optional<std::filesystem::path> folder = PlayerScreenshotFolder();
  if (!folder) {
    Engine::Log::Error("Screenshot: no pictures folder is known (set HOME or XDG_PICTURES_DIR).");
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  // The error is tested, not the return value, which is also false when the folder already exists.
  if (error) {
    Engine::Log::Error("Screenshot: cannot create the folder " + folder->string() + ": " + error.message());
    return std::nullopt;
  }
  const std::filesystem::path file = FreePlayerScreenshotPath(*folder, LocalTimeNow());
  std::string failure;
  if (!Engine::CaptureScreenshot(file, &failure)) {
    Engine::Log::Error("Screenshot: " + file.string() + " could not be written: " + failure);
    return std::nullopt;
  }
  Engine::Log::Info("Saved the screenshot " + file.string());
  return file;
}

}  // namespace App
