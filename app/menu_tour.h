#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_pilot.h"
#include "app/input_recording.h"
#include "engine/math/vector.h"

namespace App {

/// Walks the screens as a new player with a few coins would, through the input layer only: from
/// the title menu into the settings, where German is picked; back; into the shop, where the second
/// weapon is bought after confirming; back; Play; the first level played by the autoplay pilot
/// until it is won; Next; and stops when the second level waits for its start. Each step reads the
/// screen before it acts and reports what it read, so that a recording of the tour can be checked
/// when it is replayed.
class MenuTour {
 public:
  using CheckListener = std::function<void(const ScreenCheck&)>;

  explicit MenuTour(CheckListener onCheck = {});

  /// Feeds this frame's input; call once before every frame.
  void BeforeFrame();
  bool Finished() const { return _step >= _steps.size(); }
  /// Set when a screen did not show what the tour expected; the tour stops there.
  const std::optional<std::string>& Failure() const { return _failure; }
  /// The step being walked, for the log.
  std::string CurrentStep() const;

 private:
  /// A step runs every frame until it says it is done.
  struct Step {
    std::string What;
    std::function<bool(MenuTour&)> Run;
  };

  static std::vector<Step> Walk();

  /// Step parts: each returns true once done.
  bool Look(float seconds);
  bool WaitForMenu(const std::string& menu, float seconds);
  bool Click(const std::string& path);
  bool Press(int key);
  void Report(const ScreenCheck& check);
  void ReportMenus();
  void ReportText(const std::string& path);
  void Fail(const std::string& why);

  CheckListener _onCheck;
  std::vector<Step> _steps;
  std::size_t _step = 0;
  /// Frames spent in the current step, and of them the frames the menu it waits for has been open.
  int _stepFrame = 0;
  int _openFrames = 0;
  std::optional<std::string> _failure;
  /// The victory card was seen and reported.
  bool _sawVictory = false;
  AutoplayPilot _pilot;
};

}  // namespace App
