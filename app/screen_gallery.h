#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_pilot.h"

namespace App {

/// Takes one picture of each screen, for the README and for translators: the title menu, the shop,
/// its question before buying, the settings, a level in play, the pause card, victory and defeat.
/// It sets each stage by code (it is a documentation tool, not a player): it opens menus by name,
/// gives the player coins, lets the autoplay pilot start the level and sets the pause and the
/// level's outcome. Each picture waits for its menu's opening animation to play out. A screen that
/// does not come is skipped with a warning.
class ScreenGallery {
 public:
  /// The pictures go to `folder`, which must exist.
  explicit ScreenGallery(std::filesystem::path folder);

  /// Sets the stage for the frame about to run; call once before every frame.
  void BeforeFrame();
  /// The file the frame about to be drawn is saved to, when it is one of the pictures.
  const std::optional<std::filesystem::path>& PictureOfThisFrame() const { return _picture; }
  bool Finished() const { return _step >= _steps.size(); }
  int PicturesTaken() const { return _taken; }

 private:
  /// A step runs every frame until it says it is done.
  struct Step {
    std::string What;
    std::function<bool(ScreenGallery&)> Run;
  };

  static std::vector<Step> Walk();

  /// Step parts: each returns true once done.
  bool PictureOf(const std::string& menu, const std::string& file, float seconds);
  bool AskToBuy(const std::string& file);
  bool PlayFor(float seconds, const std::string& file);
  /// Asks for the frame about to be drawn to be saved as `file`.
  bool Take(const std::string& file);
  bool Skip(const std::string& file, const std::string& why);
  /// Closes every open menu and opens the one of that name; false when there is none.
  static bool ShowOnly(const std::string& menu);

  std::filesystem::path _folder;
  std::vector<Step> _steps;
  std::size_t _step = 0;
  /// Frames spent in the current step, and of them the frames its menu has been open.
  int _stepFrame = 0;
  int _openFrames = 0;
  std::optional<std::filesystem::path> _picture;
  int _taken = 0;
  std::optional<AutoplayPilot> _pilot;
};

}  // namespace App
