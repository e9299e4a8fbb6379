/*
 * Runs a scripted walk through the menus as a list of steps, calling the current step once per
 * frame. A step takes its timing from two counters, the frames since it began and the frames its
 * menu has been open, and both return to 0 when it reports that it is done. Steps feed input, read
 * the screen and hand what they read to the check listener. The first failure ends the walk,
 * because later frames return before a step runs.
 */
#include "app/menu_tour.h"

#include "app/pointer_click.h"
#include "app/screen_reader.h"
#include "content/ui/menu_names.h"
#include "engine/input/input_sources.h"
#include "engine/input/key_code.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/persistent_data_storage.h"

namespace App {
namespace {

namespace Menus = Content::MenuNames;
using Engine::KeyCode;

// Turns limits in seconds into counts of BeforeFrame calls. No clock is read, so 3 seconds means
// 180 frames however long they take.
constexpr int FramesPerSecond = 60;
/// How long a menu is given to open, and how long its opening animation is let play out.
constexpr float MenuOpenSeconds = 3;
constexpr int SettleFrames = 18;
/// Winning the first level takes the pilot well under a minute; this is the limit.
constexpr float LevelSeconds = 240;

// When `below` starts with a slash the result holds two in a row, as in the path to the shop's
// weapon button.
std::string Path(const char* menu, const std::string& below) { return std::string(menu) + "/" + below; }

/// The second level waits for its start: "Next" was pressed on the first one's victory card.
bool SecondLevelWaits() {
  // The manager may be null, so that is tested first. The level test keeps a first level that
  // waits for its start from ending the step.
  const TheGame::GameplayManager* gameplay = TheGame::GameplayManager::Instance();
  return gameplay != nullptr && !ScreenReader::IsOpen(Menus::Victory) &&
         gameplay->GameStatus() == TheGame::GameplayManager::GameplayStatus::WaitingForStart &&
         TheGame::PersistentDataStorage::Instance().CurrentLevel() == 1 && ScreenReader::Find("HUD") != nullptr;
}

}  // namespace

MenuTour::MenuTour(CheckListener onCheck) : _onCheck(std::move(onCheck)), _steps(Walk()) {}

std::vector<MenuTour::Step> MenuTour::Walk() {
  return {
      {"look at the title menu",
       [](MenuTour& t) {
         // Read at frame 0 only, since the step runs again every frame. Both conditions below must
         // hold, so with the menu open from the start the step ends at _stepFrame 60, not at 18.
         if (t._stepFrame == 0) t.ReportText(Path(Menus::Main, "Card/Play/Caption"));
         return t.WaitForMenu(Menus::Main, MenuOpenSeconds) && t.Look(1);
       }},
      {"open the settings", [](MenuTour& t) { return t.Click(Path(Menus::Main, "Card/Settings")); }},
      {"wait for the settings", [](MenuTour& t) { return t.WaitForMenu(Menus::Settings, MenuOpenSeconds); }},
      {"open the language list", [](MenuTour& t) { return t.Click(Path(Menus::Settings, "Card/language")); }},
      {"pick Deutsch", [](MenuTour& t) { return t.Click(Path(Menus::Settings, "Card/language//Item 4: Deutsch")); }},
      {"read the settings in German",
       [](MenuTour& t) {
         if (t._stepFrame == 0) t.ReportText(Path(Menus::Settings, "Card/Title"));
         return t.Look(0.5f);
       }},
      {"go back with Escape", [](MenuTour& t) { return t.Press(static_cast<int>(KeyCode::Escape)); }},
      {"wait for the title menu",
       [](MenuTour& t) {
         const bool done = t.WaitForMenu(Menus::Main, MenuOpenSeconds);
         // Reported on the frame the wait ends, so the check is made once and after the menu has
         // settled.
         if (done) t.ReportText(Path(Menus::Main, "Card/Play/Caption"));
         return done;
       }},
      {"open the shop", [](MenuTour& t) { return t.Click(Path(Menus::Main, "Card/Shop")); }},
      {"wait for the shop", [](MenuTour& t) { return t.WaitForMenu(Menus::Shop, MenuOpenSeconds); }},
      {"ask to buy the second weapon", [](MenuTour& t) { return t.Click(Path(Menus::Shop, "/Weapon 2/Unlock")); }},
      {"wait for the question", [](MenuTour& t) { return t.WaitForMenu(Menus::ShopQuestion, MenuOpenSeconds); }},
      {"say yes", [](MenuTour& t) { return t.Click(Path(Menus::ShopQuestion, "Card/Yes")); }},
      {"see it bought",
       [](MenuTour& t) {
         const bool done = t.WaitForMenu(Menus::Shop, MenuOpenSeconds);
         if (done) {
           t.ReportMenus();
           t.ReportText(Path(Menus::Shop, "Card/Coins/Value"));
         }
         return done;
       }},
      {"leave the shop", [](MenuTour& t) { return t.Press(static_cast<int>(KeyCode::Escape)); }},
      {"wait for the title menu again", [](MenuTour& t) { return t.WaitForMenu(Menus::Main, MenuOpenSeconds); }},
      {"press Play", [](MenuTour& t) { return t.Click(Path(Menus::Main, "Card/Play")); }},
      {"play the first level and press Next",
       [](MenuTour& t) {
         // Tested before the pilot's turn, so once the second level is found waiting the pilot
         // feeds nothing that could start it.
         if (SecondLevelWaits()) return true;
         // The flag keeps this to one report while the card stays open.
         if (!t._sawVictory && ScreenReader::IsOpen(Menus::Victory)) {
           t._sawVictory = true;
           t.ReportMenus();
         }
         // The limit is 240 * 60 = 14400 frames.
         if (t._stepFrame > LevelSeconds * FramesPerSecond) t.Fail("the first level was not won in time");
         t._pilot.BeforeFrame();
         return false;
       }},
      {"look at the second level",
       [](MenuTour& t) {
         if (t._stepFrame == 0) {
           t.ReportMenus();
           t.ReportText("HUD/Top Bar/Level/Number");
         }
         return t.Look(1);
       }},
  };
}

void MenuTour::BeforeFrame() {
  // Finished() also guards the index into _steps below.
  if (Finished() || _failure) return;
  if (_steps[_step].Run(*this)) {
    ++_step;
    _stepFrame = 0;
    _openFrames = 0;
    return;
  }
  ++_stepFrame;
}

std::string MenuTour::CurrentStep() const { return Finished() ? "done" : _steps[_step].What; }

// Look(0.5f) is true from _stepFrame 30, which is the step's 31st call.
bool MenuTour::Look(float seconds) { return _stepFrame >= static_cast<int>(seconds * FramesPerSecond); }

bool MenuTour::WaitForMenu(const std::string& menu, float seconds) {
  // The time limit counts from the start of the step, while the open count restarts whenever the
  // menu is found closed. A menu open from the start is done on the 19th call; one that stays shut
  // fails at _stepFrame 181.
  if (!ScreenReader::IsOpen(menu)) {
    _openFrames = 0;  // counts again from the frame it opens, so its animation can play out
    if (_stepFrame > static_cast<int>(seconds * FramesPerSecond)) Fail("the " + menu + " did not open");
    return false;
  }
  return ++_openFrames > SettleFrames;
}

bool MenuTour::Click(const std::string& path) {
  // The click acts on exact frame numbers, so it needs _stepFrame to start at 0 and grow by one
  // per call.
  const PointerClick::Progress progress = PointerClick::Step(path, _stepFrame);
  if (progress == PointerClick::Progress::Missing) Fail(path + " is not on the screen");
  return progress == PointerClick::Progress::Done;
}

bool MenuTour::Press(int key) {
  // The key is down for two frames, and two more pass after the release before the step ends.
  if (_stepFrame == 0) Engine::InputSources::PressKey(static_cast<KeyCode>(key));
  if (_stepFrame == 2) Engine::InputSources::ReleaseKey(static_cast<KeyCode>(key));
  return _stepFrame >= 4;
}

void MenuTour::Report(const ScreenCheck& check) {
  // The listener is optional, and calling an empty std::function throws.
  if (_onCheck) _onCheck(check);
}

void MenuTour::ReportMenus() {
  std::string joined;
  for (const std::string& name : ScreenReader::OpenMenus()) joined += (joined.empty() ? "" : ", ") + name;
  Report({ScreenCheck::Kind::OpenMenus, {}, joined});
}

void MenuTour::ReportText(const std::string& path) {
  const std::optional<std::string> text = ScreenReader::TextAt(path);
  // An empty text still counts as a reading; only a missing label fails.
  if (!text) {
    Fail("no label at " + path);
    return;
  }
  Report({ScreenCheck::Kind::LabelText, path, *text});
}

void MenuTour::Fail(const std::string& why) {
  // Keeps the first reason. CurrentStep() still names the failing step, because _step moves on
  // only after the step has returned.
  if (!_failure) _failure = "The tour stopped at \"" + CurrentStep() + "\": " + why + ".";
}

}  // namespace App
