// Kills the save loop worker at random moments and checks, after every kill, that both save files
// load and hold the last step it reported saved (or the one it was writing), and that a restarted
// worker goes on from what it loaded. TOWERBLAZE_CRASH_KILLS sets the number of kills.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "durability/save_loop_worker.h"
#include "durability/save_step.h"
#include "engine/assets/asset_store.h"
#include "framework/save_file.h"
#include "support/runtime_fixture.h"

namespace {

using Durability::SaveLoopWorker;

constexpr std::uint32_t KillDelaySeed = 20240611;
constexpr std::chrono::milliseconds StartTimeout{30000};

// The number of kills of this run; nullopt when TOWERBLAZE_CRASH_KILLS is not a positive number.
std::optional<int> KillsPerRun() {
  const char* text = std::getenv("TOWERBLAZE_CRASH_KILLS");
  if (text == nullptr) return TOWERBLAZE_CRASH_KILLS_DEFAULT;
  const std::string_view value(text);
  int kills = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kills);
  if (error != std::errc() || end != value.data() + value.size() || kills <= 0) return std::nullopt;
  return kills;
}

std::string StepText(std::optional<std::int32_t> step) { return step ? std::to_string(*step) : "no step of the loop"; }

class SaveCrashTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<TheGame::ApplicationSettings>("Settings");
    Progress = &Engine::AssetStore::Create<TheGame::PersistentDataStorage>("Progress");
  }

  /// Loads both files as the game does and lists what is wrong with them after a worker whose last
  /// reported save was `lastSave` was killed. `LoadedProgressStep` is then the step the progress holds.
  std::vector<std::string> CheckFilesAfterKill(std::int32_t lastSave) {
    Log.Clear();
    std::vector<std::string> problems;
    const bool progressLoaded = Progress->LoadFromFile();
    const bool settingsLoaded = Settings->LoadFromFile();
    LoadedProgressStep = progressLoaded ? Durability::ProgressStep(*Progress) : std::nullopt;
    if (!progressLoaded) problems.push_back("the progress did not load");
    if (!settingsLoaded) problems.push_back("the settings did not load");
    for (const std::filesystem::path& file : {Progress->FileFullPath(), Settings->FileFullPath()}) {
      const std::filesystem::path corrupt = Orvane::SaveFile::CorruptPath(file);
      if (!Orvane::SaveFile::Exists(corrupt)) continue;
      problems.push_back(file.filename().string() + " was set aside");
      std::filesystem::remove(corrupt);
    }
    for (const std::string& error : Log.Errors()) problems.push_back("logged: " + error);

    // The progress of step N is written before its settings, and "saved N" follows both.
    const auto written = [lastSave](std::optional<std::int32_t> step) {
      return step && (*step == lastSave || *step == lastSave + 1);
    };
    if (progressLoaded && !written(LoadedProgressStep))
      problems.push_back("the progress holds " + StepText(LoadedProgressStep));
    if (settingsLoaded) {
      const std::optional<std::int32_t> settingsStep = Durability::SettingsStep(*Settings);
      if (!written(settingsStep) || (LoadedProgressStep && *settingsStep > *LoadedProgressStep))
        problems.push_back("the settings hold " + StepText(settingsStep) + " beside the progress's " +
                           StepText(LoadedProgressStep));
    }
    return problems;
  }

  TheGame::ApplicationSettings* Settings = nullptr;
  TheGame::PersistentDataStorage* Progress = nullptr;
  std::optional<std::int32_t> LoadedProgressStep;
};

TEST_F(SaveCrashTest, EveryKillLeavesBothFilesHoldingTheLastSaveAndARestartGoesOnFromThem) {
  const std::optional<int> kills = KillsPerRun();
  ASSERT_TRUE(kills) << "TOWERBLAZE_CRASH_KILLS must be a positive whole number";
  std::mt19937 random(KillDelaySeed);
  std::uniform_int_distribution<int> killDelayMilliseconds(2, 40);

  int cleanLoads = 0;
  std::vector<std::string> failures;
  std::optional<std::int32_t> expectedFirstSave;  // unknown before the first kill: a new player's files
  for (int kill = 1; kill <= *kills; ++kill) {
    SaveLoopWorker worker(TOWERBLAZE_SAVE_LOOP, DataFolder());
    const std::optional<std::int32_t> firstSave = worker.WaitForFirstSave(StartTimeout);
    ASSERT_TRUE(firstSave) << "kill " << kill << ": the worker saved nothing";
    std::vector<std::string> problems;
    if (expectedFirstSave && *firstSave != *expectedFirstSave)
      problems.push_back("the restarted worker saved " + std::to_string(*firstSave) + " first, not " +
                         std::to_string(*expectedFirstSave));

    std::this_thread::sleep_for(std::chrono::milliseconds(killDelayMilliseconds(random)));
    const int status = worker.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "kill " << kill << ": the worker ended by itself before it was killed";
    const std::int32_t lastSave = worker.LastSave().value_or(*firstSave);

    for (std::string& problem : CheckFilesAfterKill(lastSave)) problems.push_back(std::move(problem));
    if (problems.empty()) ++cleanLoads;
    for (const std::string& problem : problems)
      failures.push_back("kill " + std::to_string(kill) + " after save " + std::to_string(lastSave) + ": " + problem);
    expectedFirstSave = LoadedProgressStep ? std::optional(*LoadedProgressStep + 1) : std::nullopt;
  }

  std::cout << "[ crashes  ] " << *kills << " kills, " << cleanLoads << " with both files loaded as saved, "
            << *kills - cleanLoads << " with a fault\n";
  std::string listed;
  for (std::size_t i = 0; i < failures.size() && i < 20; ++i) listed += failures[i] + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " faults, the first ones:\n" << listed;
}

}  // namespace
