#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

/// The picture the player takes with F12: "Tower Blaze 2026-12-26 01-02-03.png", the local time it
/// was taken.
std::string PlayerScreenshotFileName(const std::tm& localTime);

/// A file of `folder` for a picture taken at `localTime` that does not exist yet: the plain name,
/// else the name with " (2)", " (3)", ... before the extension, so that pictures taken within one
/// second are all kept.
std::filesystem::path FreePlayerScreenshotPath(const std::filesystem::path& folder, const std::tm& localTime);

/// The folder the player's pictures go to: "Tower Blaze" in the desktop's pictures folder. None
/// when no home folder is known.
std::optional<std::filesystem::path> PlayerScreenshotFolder();

/// Writes the frame drawn so far (before it is presented) into the player's screenshot folder,
/// creating it, and logs the file's full path; a failure logs an error and the game plays on.
/// Returns the file written.
std::optional<std::filesystem::path> SavePlayerScreenshot();

}  // namespace App
