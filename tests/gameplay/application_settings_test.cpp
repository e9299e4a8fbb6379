/*
 * Checks the settings asset that the game adds to the framework's settings base: how the static
 * accessor finds it, and how the extra demo value is set, saved, loaded and refused. Tests create
 * the asset by name in the store, then drive it through its setters or through a settings file in
 * the data folder. That file has to be written before the first read of a value, because the read
 * is what triggers the load.
 */
#include "gameplay/application_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "framework/save_file.h"
#include "support/file_bytes.h"
#include "support/runtime_fixture.h"

using Orvane::SaveFile;
using TheGame::ApplicationSettings;
using Languages = Orvane::Localization::Languages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::ReadFileBytes;
using TestSupport::Utf8Bom;
using TestSupport::WriteFileBytes;

namespace {

class ApplicationSettingsTest : public TestSupport::RuntimeFixture {
 public:
  std::filesystem::path File() const { return DataFolder() / "settings.txt"; }
  void WriteSettings(const std::string& json) const { WriteFileBytes(File(), std::string(Utf8Bom) + json); }
};

TEST_F(ApplicationSettingsTest, InstanceViewsTheSingleSettingsAssetAsTheGamesSettings) {
  ApplicationSettings& settings = Engine::AssetStore::Create<ApplicationSettings>("Settings");

  EXPECT_EQ(ApplicationSettings::Instance(), &settings);
  EXPECT_EQ(&Orvane::ApplicationSettingsBase::Instance(), &settings);
}

TEST_F(ApplicationSettingsTest, InstanceIsNullWhenTheSettingsAssetIsOfAnotherType) {
  Engine::AssetStore::Create<Orvane::ApplicationSettingsBase>("Settings");

  // Null tells a caller that the asset exists but is of the base type; with no asset, the next
  // test expects an exception instead.
  EXPECT_EQ(ApplicationSettings::Instance(), nullptr);
}

TEST_F(ApplicationSettingsTest, InstanceThrowsWithoutASettingsAsset) {
  EXPECT_THROW(ApplicationSettings::Instance(), std::runtime_error);
}

TEST_F(ApplicationSettingsTest, TheFirstRunFileEndsWithTheDemoPropertyAsKeyThirteen) {
  ApplicationSettings& settings = Engine::AssetStore::Create<ApplicationSettings>("Settings");
  settings.SetLanguage(Languages::DE);

  ASSERT_TRUE(settings.SaveToFile(true));

  // Compared byte for byte, so key order and number formatting count too: whole floats keep a
  // trailing .0, and the game's own key comes after the base's twelve.
  const std::string expected =
      std::string(Utf8Bom) + R"({"_appID":")" + Engine::Platform::DeviceIdentifier() +
      R"(:Linux","_currentInputType":0,"_mouseSensitivity":1.0,"_controllerSensitivity":1.0,"_masterVolume":0.55,)"
      R"("_musicVolume":0.55,"_sfxVolume":0.55,"_voiceVolume":0.55,"_showFps":true,"_animMenus":true,)"
      R"("_postProcessing":true,"_language":4,"_demoProperty":0.0})";
  EXPECT_EQ(ReadFileBytes(File()), expected);
  EXPECT_EQ(Engine::Json::parse(expected.substr(Utf8Bom.size())).size(), 13u);
}

TEST_F(ApplicationSettingsTest, DemoPropertyFollowsTheSetterRuleWithoutClamping) {
  ApplicationSettings& settings = Engine::AssetStore::Create<ApplicationSettings>("Settings");
  std::vector<std::pair<float, float>> changes;
  settings.OnDemoPropertyChange.Add([&](float old, float now) { changes.emplace_back(old, now); });

  // Zero is the value already held, so it raises no event; the first -40 raises (0, -40) and the
  // repeat raises none.
  settings.SetDemoProperty(0);
  settings.SetDemoProperty(-40);
  settings.SetDemoProperty(-40);

  EXPECT_EQ(settings.DemoProperty(), -40.0f);
  EXPECT_THAT(changes, ElementsAre(std::pair(0.0f, -40.0f)));
}

TEST_F(ApplicationSettingsTest, DemoPropertyLoadsLazilyAndRoundTrips) {
  WriteSettings(R"({"_language":1,"_demoProperty":2.5})");
  ApplicationSettings& settings = Engine::AssetStore::Create<ApplicationSettings>("Settings");

  EXPECT_EQ(settings.DemoProperty(), 2.5f);
  EXPECT_TRUE(settings.IsLoaded());

  // 0.1 has no exact binary form, so equality after reloading needs enough digits in the file to
  // restore the same float.
  settings.SetDemoProperty(0.1f);
  ASSERT_TRUE(settings.SaveToFile(true));
  ApplicationSettings& other = Engine::AssetStore::Create<ApplicationSettings>("Other");
  EXPECT_EQ(other.DemoProperty(), 0.1f);
  EXPECT_EQ(other.Language(), Languages::ZH);
}

TEST_F(ApplicationSettingsTest, AWrongDemoPropertyRefusesTheWholeFile) {
  WriteSettings(R"({"_language":1,"_demoProperty":"high"})");
  ApplicationSettings& settings = Engine::AssetStore::Create<ApplicationSettings>("Settings");

  EXPECT_FALSE(settings.LoadFromFile());

  // The file's language 1 would be ZH; staying at EN shows that a valid key is not kept when
  // another is refused.
  EXPECT_EQ(settings.Language(), Languages::EN);
  EXPECT_TRUE(SaveFile::Exists(SaveFile::CorruptPath(File())));
  EXPECT_THAT(Log.Errors(), ElementsAre(::testing::HasSubstr("_demoProperty must be a finite number")));
}

TEST_F(ApplicationSettingsTest, ShippedValuesIncludeTheDemoProperty) {
  ApplicationSettings& settings = Engine::AssetStore::Create<ApplicationSettings>("Settings");

  settings.ApplyShippedValues(Engine::Json::parse(R"({"_demoProperty":3})"));
  EXPECT_EQ(settings.DemoProperty(), 3.0f);
  // Unlike LoadFromFile, which reports bad data by returning false, this path throws, and the 3
  // applied before stays.
  EXPECT_THROW(settings.ApplyShippedValues(Engine::Json::parse(R"({"_language":0,"_demoProperty":true})")),
               std::runtime_error);
  EXPECT_EQ(settings.DemoProperty(), 3.0f);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
