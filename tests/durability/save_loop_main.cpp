// The worker of the save crash test: saves the real progress and settings assets in a loop into the
// data folder it is given until it is killed. It starts as the game does (the start-up loader writes a
// new player's files into an empty folder, then loads both), goes on from the step after the loaded
// progress, and prints "saved N" once both files of step N are written.

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "content/content_folder.h"
#include "durability/save_step.h"
#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "gameplay/on_game_loading.h"

namespace {

// Runs until killed; returns only when a save fails.
int SaveForever(TheGame::PersistentDataStorage& progress, TheGame::ApplicationSettings& settings,
                std::int32_t firstStep) {
  for (std::int32_t step = firstStep;; ++step) {
    Durability::SetProgressStep(progress, step);
    if (!progress.SaveToFile(true)) return 1;
    Durability::SetSettingsStep(settings, step);
    if (!settings.SaveToFile(true)) return 1;
    std::printf("saved %d\n", static_cast<int>(step));
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", arguments[0]);
    return 2;
  }
  Engine::Platform::SetDataFolderOverride(std::filesystem::path(arguments[1]));
  Engine::Runtime runtime;
  auto& settings = Engine::AssetStore::Create<TheGame::ApplicationSettings>("Settings");
  settings.ApplyShippedValues(Content::ReadContentFile("settings.json"));
  auto& progress = Engine::AssetStore::Create<TheGame::PersistentDataStorage>("Progress");
  progress.ApplyShippedValues(Content::ReadContentFile("progress.json"));

  TheGame::OnGameLoading::OnGameLoaded();
  return SaveForever(progress, settings, progress.Coins() + 1);
}
