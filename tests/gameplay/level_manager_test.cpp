/*
 * Covers the path from game data to a playable level: LevelManager builds, pays and advances
 * levels, and GameDataLibrary reads and checks the file that describes them. The manager is never
 * handed its data; it works from the library and the progress storage that the fixture creates as
 * assets beforehand. The current level index in the storage is the shared state: a test writes it,
 * calls the manager and looks at the scene, the render settings, the coins or the saved file. The
 * library tests use no fixture and create their own runtime, then feed in a valid file or copies
 * of it with one thing broken.
 */
#include "gameplay/level_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/content_reader.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"
#include "support/runtime_fixture.h"

using namespace TheGame;
using Engine::Color;

namespace {

class LevelManagerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Library = &Engine::AssetStore::Create<GameDataLibrary>();
    Progress = &Engine::AssetStore::Create<PersistentDataStorage>();
    // The values follow the index, so a result tells which level it came from: the gains are 0,
    // 100 and 200, the light intensities 1, 2 and 3, and only level 1 has no fog.
    for (int i = 0; i < 3; ++i) {
      Engine::SceneObject& location = Engine::AssetStore::CreateTemplate("Location " + std::to_string(i));
      location.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
      LevelData level;
      level.LocationTemplate = location;
      level.CoinsGain = 100 * i;
      level.EnvironmentSkyColor = Color{0.1f * static_cast<float>(i), 0, 0, 1};
      level.WithFog = i != 1;
      level.FogColor = Color{0, 0, 0.2f * static_cast<float>(i), 1};
      level.MainLightIntensity = 1.0f + static_cast<float>(i);
      level.MainLightColor = Color{1, 0.5f, 0, 1};
      Library->Levels.push_back(level);
    }
    // Authored inactive, as content would, so that the stored flag is in place before creation.
    Engine::SceneObject& object = TestScene().CreateObject("Levels");
    object.SetActive(false);
    Manager = &object.AddComponent<LevelManager>();
    Manager->BuildOnCreate = false;
    object.SetActive(true);
  }

  // Has to match the name under which the storage saves, spelling included, or the checks that the
  // file exists fail.
  std::filesystem::path ProgressFile() const { return DataFolder() / "perstData.txt"; }
  // Counts root objects whose name is exactly the given one. A built location stands at the root
  // under its template's name, so this also catches a level that was built twice.
  int CountRoots(const std::string& name) {
    int count = 0;
    for (Engine::SceneObject* root : TestScene().RootObjects()) count += root->Name() == name ? 1 : 0;
    return count;
  }

  GameDataLibrary* Library = nullptr;
  PersistentDataStorage* Progress = nullptr;
  LevelManager* Manager = nullptr;
};

TEST_F(LevelManagerTest, NextLevelAfterTheLastWrapsToTheFirstAndSaves) {
  Progress->SetCurrentLevel(2);
  int changes = 0;
  Progress->OnCurrentLevelChange.Add([&] { ++changes; });
  Manager->NextLevel();
  EXPECT_EQ(Progress->CurrentLevel(), 0);
  // One call that wraps raises the change event twice, so a listener has to cope with being told
  // more than once on the way to level 0.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(std::filesystem::exists(ProgressFile()));
}

TEST_F(LevelManagerTest, FinishLevelPaysTheCoinsAndSavesEvenWhenTheGainIsZero) {
  int coinChanges = 0;
  Progress->OnCoinsChange.Add([&] { ++coinChanges; });
  // With a gain of 0 the coins do not change, so no coin event is raised, but the progress is
  // still written to disk.
  Manager->FinishLevel();  // level 0 pays nothing
  EXPECT_EQ(Progress->Coins(), 0);
  EXPECT_EQ(coinChanges, 0);
  EXPECT_TRUE(std::filesystem::exists(ProgressFile()));
  Progress->SetCurrentLevel(2);
  Manager->FinishLevel();
  EXPECT_EQ(Progress->Coins(), 200);
  EXPECT_EQ(coinChanges, 1);
  EXPECT_EQ(Progress->CurrentLevel(), 2) << "finishing does not advance";
}

TEST_F(LevelManagerTest, CoinsAndTheLevelIndexStopAtTheThirtyTwoBitLimitInsteadOfWrapping) {
  // Plain 32-bit addition beyond this value would be signed overflow, which is undefined in C++,
  // so the sum has to be limited before it is stored.
  constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
  // The rows are a sum that would pass the limit by 150, a purse already full, a sum that lands
  // exactly on the limit and an ordinary 100 + 200 = 300.
  const struct {
    std::int32_t Coins;
    std::int32_t Gain;
    std::int32_t Expected;
  } payments[] = {{Most - 50, 200, Most}, {Most, 200, Most}, {Most - 200, 200, Most}, {100, 200, 300}};
  for (const auto& payment : payments) {
    Library->Levels[2].CoinsGain = payment.Gain;
    Progress->SetCurrentLevel(2);
    // Written anew for each row, because the storage still holds the coins from the row before.
    Progress->SetCoins(payment.Coins);
    Manager->FinishLevel();
    EXPECT_EQ(Progress->Coins(), payment.Expected) << payment.Coins << " + " << payment.Gain;
  }

  // Here even index + 1 does not fit into 32 bits, so the step must not be computed blindly.
  Progress->SetCurrentLevel(Most);
  Manager->NextLevel();
  EXPECT_EQ(Progress->CurrentLevel(), 0) << "a stored index at the limit goes back to the first level";
}

TEST_F(LevelManagerTest, BuildAppliesTheLookAndInstantiatesTheLocationAtItsOwnPlacement) {
  auto& sky = Engine::AssetStore::Create<Engine::Material>("Sky");
  Engine::RenderSettings::SetSkyMaterial(&sky);
  auto& light = TestScene().CreateObject("Light").AddComponent<Engine::Light>();
  // The light has to be linked to the manager by hand; the next test leaves the link empty.
  Manager->MainLigth = light;
  // Level 1 is the one with fog off, no sky material and a light intensity of 1 + 1 = 2, so one
  // build covers all the checks below.
  Progress->SetCurrentLevel(1);
  Manager->BuildCurrentLevel();
  EXPECT_EQ(Engine::RenderSettings::SkyMaterial(), &sky) << "an empty sky keeps the current one";
  EXPECT_EQ(Engine::RenderSettings::AmbientSkyColor(), (Color{0.1f, 0, 0, 1}));
  EXPECT_FALSE(Engine::RenderSettings::Fog());
  EXPECT_EQ(Engine::RenderSettings::FogColor(), (Color{0, 0, 0.2f, 1})) << "fog colour is set also with fog off";
  EXPECT_FLOAT_EQ(light.Intensity(), 2.0f);
  EXPECT_EQ(light.LightColor(), (Color{1, 0.5f, 0, 1}));
  ASSERT_EQ(CountRoots("Location 1"), 1);
}

TEST_F(LevelManagerTest, BuildWithoutMainLightStillAppliesAmbientFogAndLocation) {
  // No light is linked here; the build skips that part without logging an error and still applies
  // the rest.
  Progress->SetCurrentLevel(2);
  Manager->BuildCurrentLevel();
  EXPECT_TRUE(Engine::RenderSettings::Fog());
  EXPECT_EQ(Engine::RenderSettings::AmbientSkyColor(), (Color{0.2f, 0, 0, 1}));
  EXPECT_EQ(CountRoots("Location 2"), 1);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(LevelManagerTest, StoredLevelOutsideTheListBuildsAndPaysTheFirstWithAWarning) {
  // Level 0 normally pays nothing, so it is given a gain that makes the fallback payment visible.
  Library->Levels[0].CoinsGain = 40;
  Progress->SetCurrentLevel(7);
  Manager->BuildCurrentLevel();
  EXPECT_EQ(CountRoots("Location 0"), 1);
  Manager->FinishLevel();
  EXPECT_EQ(Progress->Coins(), 40);
  // One warning comes from building and one from finishing, since each of them looks the level up
  // and falls back to the first.
  EXPECT_EQ(Log.Warnings().size(), 2u);
  Manager->NextLevel();
  EXPECT_EQ(Progress->CurrentLevel(), 0);
}

TEST_F(LevelManagerTest, CreationBuildsTheLevelUnlessTurnedOff) {
  Engine::SceneObject& object = TestScene().CreateObject("Second");
  object.SetActive(false);
  // The fixture's manager had BuildOnCreate off and never built anything, so the one location
  // found below comes from the new manager, whose flag is left at its default.
  Engine::Object::Destroy(&Manager->GetSceneObject());
  object.AddComponent<LevelManager>();
  object.SetActive(true);
  EXPECT_EQ(CountRoots("Location 0"), 1);
}

TEST(GameDataLibraryTest, InstanceNeedsExactlyOneLibrary) {
  // Declared before the runtime and therefore destroyed after it, so the capture also spans the
  // runtime's shutdown.
  TestSupport::LogCapture log;
  Engine::Runtime runtime;
  // EXPECT_THROW checks only the type, so the inner handler compares the message and then throws
  // the same exception on.
  EXPECT_THROW(
      {
        try {
          GameDataLibrary::Instance();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(),
                       "There cannot be more or less than single GameDataLibrary asset. Something went wrong...");
          throw;
        }
      },
      std::runtime_error);
  // Two libraries are refused just as none was above.
  Engine::AssetStore::Create<GameDataLibrary>();
  Engine::AssetStore::Create<GameDataLibrary>();
  EXPECT_THROW(GameDataLibrary::Instance(), std::runtime_error);
}

/// A valid game data file of one level at the template "Tower", with all six weapons for sale.
Engine::Json ValidGameData() {
  return Engine::Json::parse(R"({"Weapons":[{"Key":0,"Price":0},{"Key":1,"Price":150},{"Key":2,"Price":300},
    {"Key":3,"Price":600},{"Key":4,"Price":1000},{"Key":5,"Price":1600}],
    "Levels":[{"LocationTemplate":"Tower","SkyboxMaterial":null,"MainLightColor":[1,1,1,1],"MainLightIntensity":1.5,
    "EnvironmentSkyColor":[0,0,0,1],"EnvironmentEquatorColor":[0,0,0,1],"EnvironmentGroundColor":[0,0,0,1],
    "WithFog":true,"FogColor":[0.5,0.5,0.5,1],"CoinsGain":120}]})");
}

TEST(GameDataLibraryTest, ReadsContentAndNamesUnknownTemplates) {
  TestSupport::LogCapture log;
  Engine::Runtime runtime;
  // Has to exist before the read, because the file refers to its location by this name and the
  // read looks it up.
  Engine::AssetStore::CreateTemplate("Tower");
  auto& library = Engine::AssetStore::Create<GameDataLibrary>();
  const Engine::Json json = ValidGameData();
  library.ReadContent(json);
  ASSERT_EQ(library.Levels.size(), 1u);
  EXPECT_EQ(library.Levels[0].CoinsGain, 120);
  ASSERT_EQ(library.Weapons.size(), 6u);
  // Keys in the file count from 0 while the names count from 1, so Key 2 is Variant3.
  EXPECT_EQ(library.Weapons[2].Key, WeaponKeys::Variant3);
  EXPECT_EQ(library.Weapons[2].Price, 300);
  // Edits a copy, leaving the valid file as it was. The failed read must also leave the level
  // loaded above in place.
  auto broken = json;
  broken["Levels"][0]["LocationTemplate"] = "Castle";
  EXPECT_THROW(library.ReadContent(broken), std::runtime_error);
  EXPECT_EQ(library.Levels.size(), 1u) << "a failed read changes nothing";
}

TEST(GameDataLibraryTest, AFileTheGameCannotPlayIsRefusedNamingTheFileAndTheKeyPath) {
  Engine::Runtime runtime;
  Engine::AssetStore::CreateTemplate("Tower");
  auto& library = Engine::AssetStore::Create<GameDataLibrary>();
  using Edit = std::function<void(Engine::Json&)>;
  // Each row pairs one edit of a valid file with the message it must cause, without the file name
  // in front. Paths count list entries from 0, so Weapons[2] is the third weapon. The gain
  // 2147483648 is one above the 32-bit limit, and the largest unsigned 64-bit value would turn
  // into -1 if it were narrowed before the check.
  const struct {
    Edit Break;
    std::string Message;
  } cases[] = {
      {[](Engine::Json& file) { file = Engine::Json::array(); }, "the file must be an object of fields, not []"},
      {[](Engine::Json& file) { file.erase("Weapons"); }, R"(the file has no field "Weapons")"},
      {[](Engine::Json& file) { file["Weapons"][2]["Price"] = "abc"; },
       R"(Weapons[2].Price must be a whole number from 0 to 2147483647, not "abc")"},
      {[](Engine::Json& file) { file["Weapons"][1]["Price"] = -5; },
       "Weapons[1].Price must be a whole number from 0 to 2147483647, not -5"},
      {[](Engine::Json& file) { file["Weapons"][0]["Key"] = 99; },
       "Weapons[0].Key must be a whole number from 0 to 5, not 99"},
      {[](Engine::Json& file) { file["Weapons"][3]["Key"] = 1; }, "Weapons[3].Key repeats the weapon 1"},
      {[](Engine::Json& file) { file["Weapons"].erase(5); },
       "Weapons has no entry with the Key 5; each weapon from 0 to 5 needs one"},
      {[](Engine::Json& file) { file["Levels"][0]["CoinsGain"] = 2147483648; },
       "Levels[0].CoinsGain must be a whole number from 0 to 2147483647, not 2147483648"},
      {[](Engine::Json& file) { file["Levels"][0]["CoinsGain"] = std::numeric_limits<std::uint64_t>::max(); },
       "Levels[0].CoinsGain must be a whole number from 0 to 2147483647, not 18446744073709551615"},
      {[](Engine::Json& file) { file["Levels"] = Engine::Json::array(); }, "Levels must hold at least 1 entry, not 0"},
      {[](Engine::Json& file) { file["Levels"][0].erase("WithFog"); }, R"(Levels[0] has no field "WithFog")"},
      {[](Engine::Json& file) { file["Levels"][0]["WithFog"] = 1; }, "Levels[0].WithFog must be true or false, not 1"},
      {[](Engine::Json& file) { file["Levels"][0]["LocationTemplate"] = "Castle"; },
       R"(Levels[0].LocationTemplate names no location template: "Castle")"},
      {[](Engine::Json& file) { file["Levels"][0]["SkyboxMaterial"] = "Mars Sky"; },
       R"(Levels[0].SkyboxMaterial names no material: "Mars Sky")"},
      {[](Engine::Json& file) {
         file["Levels"][0]["FogColor"] = Engine::Json::array({0.5, 0.5});
       },
       "Levels[0].FogColor must be a colour [r, g, b, a] of four numbers from 0 to 1, not [0.5,0.5]"},
  };
  for (const auto& broken : cases) {
    // A new valid file for each row, so that an edit never meets the damage done by an earlier
    // one.
    Engine::Json file = ValidGameData();
    broken.Break(file);
    try {
      library.ReadContent(file);
      // Reached only when the read did not throw. The failure is recorded without ending the test,
      // so the remaining rows still run.
      ADD_FAILURE() << file.dump() << " was accepted";
    } catch (const Orvane::ContentError& error) {
      EXPECT_EQ(error.what(), "game_data.json: " + broken.Message);
    }
  }
  // All rows share this one library, which never read a valid file, so a single entry left by any
  // of them would show here.
  EXPECT_TRUE(library.Levels.empty()) << "a refused file leaves the tables as they were";
}

}  // namespace
