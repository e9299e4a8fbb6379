#include "app/screen_gallery.h"

#include "app/pointer_click.h"
#include "app/screen_reader.h"
#include "content/ui/menu_names.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/persistent_data_storage.h"

namespace App {
namespace {

namespace Menus = Content::MenuNames;
using Status = TheGame::GameplayManager::GameplayStatus;

constexpr int FramesPerSecond = 60;
/// How long a menu's opening animation plays before its picture is taken.
constexpr int OpeningFrames = 24;
/// How long a menu is given to open; the result cards wait for their timers first.
constexpr float MenuSeconds = 3;
constexpr float CardSeconds = 8;
/// A player a few levels in: the first weapons affordable, the dearer ones not yet, as the shop shows them.
constexpr int GalleryCoins = 450;
/// The question the shop asks before buying, opened by a weapon's Unlock button.
constexpr const char* BuyMenu = Content::MenuNames::ShopQuestion;
constexpr const char* SecondWeaponUnlock = "Shop Menu//Weapon 2/Unlock";

int Frames(float seconds) { return static_cast<int>(seconds * FramesPerSecond); }

/// Whether anything of the menu of that name still shows, its closing animation included.
bool Shown(const char* menu) {
  const Engine::SceneObject* object = ScreenReader::Find(menu);
  return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace

ScreenGallery::ScreenGallery(std::filesystem::path folder) : _folder(std::move(folder)), _steps(Walk()) {}

std::vector<ScreenGallery::Step> ScreenGallery::Walk() {
  return {
      {"the title menu", [](ScreenGallery& g) { return g.PictureOf(Menus::Main, "01-main-menu.png", MenuSeconds); }},
      {"the shop",
       [](ScreenGallery& g) {
         if (g._stepFrame == 0) {
           TheGame::PersistentDataStorage::Instance().SetCoins(GalleryCoins);
           if (!ShowOnly(Menus::Shop)) return g.Skip("02-shop.png", "there is no Shop Menu");
         }
         return g.PictureOf(Menus::Shop, "02-shop.png", MenuSeconds);
       }},
      {"the shop's question", [](ScreenGallery& g) { return g.AskToBuy("03-shop-confirm.png"); }},
      {"the settings",
       [](ScreenGallery& g) {
         if (g._stepFrame == 0 && !ShowOnly(Menus::Settings))
           return g.Skip("04-settings.png", "there is no Settings Menu");
         return g.PictureOf(Menus::Settings, "04-settings.png", MenuSeconds);
       }},
      {"a level in play",
       [](ScreenGallery& g) {
         if (g._stepFrame == 0) {
           if (!ShowOnly(Menus::Main)) return g.Skip("05-level.png", "there is no Main Menu to press Play on");
           g._pilot.emplace();
         }
         return g.PlayFor(2, "05-level.png");
       }},
      {"the pause card",
       [](ScreenGallery& g) {
         TheGame::GameplayManager* gameplay = TheGame::GameplayManager::Instance();
         if (gameplay == nullptr) return g.Skip("06-pause.png", "no level is loaded");
         if (g._stepFrame == 0) gameplay->SetIsGameplayPaused(true);
         return g.PictureOf(Menus::Pause, "06-pause.png", MenuSeconds);
       }},
      {"the victory card",
       [](ScreenGallery& g) {
         TheGame::GameplayManager* gameplay = TheGame::GameplayManager::Instance();
         if (gameplay == nullptr) return g.Skip("07-victory.png", "no level is loaded");
         if (g._stepFrame == 0) {
           gameplay->SetIsGameplayPaused(false);
           gameplay->SetGameStatus(Status::Victory);
         }
         return g.PictureOf(Menus::Victory, "07-victory.png", CardSeconds);
       }},
      {"the defeat card",
       [](ScreenGallery& g) {
         TheGame::GameplayManager* gameplay = TheGame::GameplayManager::Instance();
         if (gameplay == nullptr) return g.Skip("08-defeat.png", "no level is loaded");
         if (g._stepFrame == 0) Orvane::UI::MenuBase2::CloseAll();
         // The defeat card comes once the victory card has closed, so the two never overlap.
         if (gameplay->GameStatus() == Status::Victory) {
           if (Shown(Menus::Victory) && g._stepFrame < Frames(MenuSeconds)) return false;
           gameplay->SetGameStatus(Status::Playing);
           gameplay->SetGameStatus(Status::Defeat);
         }
         return g.PictureOf(Menus::Defeat, "08-defeat.png", MenuSeconds + CardSeconds);
       }},
  };
}

void ScreenGallery::BeforeFrame() {
  _picture.reset();
  if (Finished()) return;
  if (_steps[_step].Run(*this)) {
    ++_step;
    _stepFrame = 0;
    _openFrames = 0;
    return;
  }
  ++_stepFrame;
}

bool ScreenGallery::PictureOf(const std::string& menu, const std::string& file, float seconds) {
  if (!ScreenReader::IsOpen(menu)) {
    _openFrames = 0;
    return _stepFrame > Frames(seconds) && Skip(file, "the " + menu + " did not open");
  }
  return ++_openFrames >= OpeningFrames && Take(file);
}

bool ScreenGallery::AskToBuy(const std::string& file) {
  // A player's click on the second weapon's Unlock button, then the question it opens.
  switch (PointerClick::Step(SecondWeaponUnlock, _stepFrame)) {
    case PointerClick::Progress::Missing:
      return Skip(file, std::string(SecondWeaponUnlock) + " is not on the screen");
    case PointerClick::Progress::Clicking:
      return false;
    case PointerClick::Progress::Done:
      break;
  }
  return PictureOf(BuyMenu, file, MenuSeconds + PointerClick::Frames / 60.0f);
}

bool ScreenGallery::PlayFor(float seconds, const std::string& file) {
  // The pilot presses Play and starts the level; the picture shows it spraying a while later.
  constexpr float StartSeconds = 10;
  _pilot->BeforeFrame();
  const TheGame::GameplayManager* gameplay = TheGame::GameplayManager::Instance();
  if (gameplay == nullptr || gameplay->GameStatus() != Status::Playing) {
    _openFrames = 0;
    return _stepFrame > Frames(StartSeconds) && Skip(file, "the level did not start");
  }
  return ++_openFrames >= Frames(seconds) && Take(file);
}

bool ScreenGallery::Take(const std::string& file) {
  _picture = _folder / file;
  ++_taken;
  return true;
}

bool ScreenGallery::Skip(const std::string& file, const std::string& why) {
  Engine::Log::Warning("The gallery has no " + file + ": " + why + ".");
  return true;
}

bool ScreenGallery::ShowOnly(const std::string& menu) {
  Engine::SceneObject* object = ScreenReader::Find(menu);
  auto* opened = object != nullptr ? object->GetComponent<Orvane::UI::MenuBase2>() : nullptr;
  if (opened == nullptr) return false;
  Orvane::UI::MenuBase2::CloseAll();
  opened->Open();
  return true;
}

}  // namespace App
