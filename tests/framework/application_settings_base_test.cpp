/*
 * Checks a settings asset through its whole life: lookup of the single instance, setters with
 * their change callbacks, lazy loading from a JSON file, saving, and recovery from damaged files.
 * Each test starts with a new asset named "Settings" and, where needed, a file written by
 * WriteSettings or WriteFileBytes. Reading a property can itself trigger a load while the asset is
 * not loaded, so the order of writes, getters and IsLoaded checks matters. Watch records callbacks
 * in Journal, and the log shows how a bad file was reported.
 */
#include "framework/application_settings_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/platform/platform.h"
#include "framework/exceptions.h"
#include "framework/save_file.h"
#include "support/file_bytes.h"
#include "support/runtime_fixture.h"

using Orvane::ApplicationSettingsBase;
using Orvane::InputType;
using Orvane::SaveFile;
using Languages = Orvane::Localization::Languages;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TestSupport::ReadFileBytes;
using TestSupport::Utf8Bom;
using TestSupport::WriteFileBytes;

namespace {

class ApplicationSettingsBaseTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
  }

  std::filesystem::path File() const { return DataFolder() / "settings.txt"; }
  // Puts the byte order mark in front of the JSON, as saved files have it too.
  void WriteSettings(const std::string& json) const { WriteFileBytes(File(), std::string(Utf8Bom) + json); }

  /// Notes every change callback as "Name(old,new)" or "Name()".
  void Watch(ApplicationSettingsBase& settings) {
    // A generic lambda serves floats and enumerations alike, since both convert to double.
    // std::to_string then prints six decimals, so a change from Undefined to Touchscreen reads
    // "InputType(0.000000,3.000000)". The name is a string literal, so keeping its pointer is
    // enough.
    auto pair = [this](const char* name) {
      return [this, name](auto old, auto now) {
        Journal.push_back(std::string(name) + "(" + std::to_string(static_cast<double>(old)) + "," +
                          std::to_string(static_cast<double>(now)) + ")");
      };
    };
    auto plain = [this](const char* name) { return [this, name] { Journal.push_back(std::string(name) + "()"); }; };
    settings.OnCurrentInputTypeChange.Add(pair("InputType"));
    settings.OnMouseSensitivityChange.Add(pair("Mouse"));
    settings.OnControllerSensitivityChange.Add(pair("Controller"));
    settings.OnMasterVolumeChange.Add(pair("Master"));
    settings.OnMusicVolumeChange.Add(pair("Music"));
    settings.OnSfxVolumeChange.Add(pair("Sfx"));
    settings.OnVoiceVolumeChange.Add(pair("Voice"));
    settings.OnShowFpsChange.Add(plain("ShowFps"));
    settings.OnAnimMenusChange.Add(plain("AnimMenus"));
    settings.OnPostProcessingChange.Add(plain("PostProcessing"));
    settings.OnLanguageChange.Add(pair("Language"));
    settings.OnLoaded.Add(plain("Loaded"));
  }

  // Formats an expected value the way Watch does: 0.55f becomes "0.550000".
  static std::string Number(double value) { return std::to_string(value); }

  ApplicationSettingsBase* Settings = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(ApplicationSettingsBaseTest, TheOneSettingsAssetIsFoundAndCached) {
  EXPECT_EQ(&ApplicationSettingsBase::Instance(), Settings);

  // A second asset would make a fresh lookup fail; the unchanged result shows that the first one
  // was remembered.
  Engine::AssetStore::Create<ApplicationSettingsBase>("Second");
  EXPECT_EQ(&ApplicationSettingsBase::Instance(), Settings);
}

TEST_F(ApplicationSettingsBaseTest, NoneOrSeveralSettingsAssetsThrowTheFixedMessage) {
  // Created before the first call to Instance, so no earlier result is cached and the lookup meets
  // two assets.
  Engine::AssetStore::Create<ApplicationSettingsBase>("Second");
  EXPECT_THROW(
      {
        try {
          ApplicationSettingsBase::Instance();
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(error.what(), Orvane::Exceptions::ApplicationSettingsNotSingle);
          EXPECT_EQ(std::string(error.what()),
                    "There cannot be more or less than single ApplicationSettings asset. Something went wrong...");
          // Rethrown so that the surrounding EXPECT_THROW sees the exception after its message has
          // been checked.
          throw;
        }
      },
      std::runtime_error);

  // Destroys both assets, so the next lookup finds none and must fail with the same exception
  // type.
  for (Engine::Object* settings : Engine::FindAllObjectsOfType<ApplicationSettingsBase>()) {
    Engine::Object::DestroyImmediately(settings);
  }
  EXPECT_THROW(ApplicationSettingsBase::Instance(), std::runtime_error);
}

TEST_F(ApplicationSettingsBaseTest, ANewAssetHoldsTheInitialValues) {
  EXPECT_FALSE(Settings->IsLoaded());
  // The identifier stays empty until a save fills it in.
  EXPECT_EQ(Settings->AppID(), "");
  EXPECT_EQ(Settings->CurrentInputType(), InputType::Undefined);
  EXPECT_EQ(Settings->MouseSensitivity(), 1.0f);
  EXPECT_EQ(Settings->ControllerSensitivity(), 1.0f);
  EXPECT_EQ(Settings->MasterVolume(), 0.55f);
  EXPECT_EQ(Settings->MusicVolume(), 0.55f);
  EXPECT_EQ(Settings->SfxVolume(), 0.55f);
  EXPECT_EQ(Settings->VoiceVolume(), 0.55f);
  EXPECT_TRUE(Settings->ShowFps());
  EXPECT_TRUE(Settings->AnimMenus());
  EXPECT_TRUE(Settings->PostProcessing());
  EXPECT_EQ(Settings->Language(), Languages::EN);
  EXPECT_EQ(Settings->FileFullPath(), Engine::Platform::DataFolder() / "settings.txt");
  EXPECT_EQ(ApplicationSettingsBase::AudioMin, 0.0001f);
}

TEST_F(ApplicationSettingsBaseTest, VolumeSettersClampToTheAudioRange) {
  Watch(*Settings);

  // Zero is raised to AudioMin, 0.0001. The following -4 ends at the same value, so the journal
  // holds one Master entry.
  Settings->SetMasterVolume(0);
  EXPECT_EQ(Settings->MasterVolume(), ApplicationSettingsBase::AudioMin);
  Settings->SetMasterVolume(-4);  // clamps to the value it already has
  Settings->SetMusicVolume(3);
  EXPECT_EQ(Settings->MusicVolume(), 1.0f);
  // Infinity clamps to the upper end, 1, while NaN is ignored: the voice volume keeps 0.55 and
  // raises nothing.
  Settings->SetSfxVolume(std::numeric_limits<float>::infinity());
  Settings->SetVoiceVolume(std::nanf(""));

  EXPECT_THAT(Journal, ElementsAre("Master(" + Number(0.55f) + "," + Number(0.0001f) + ")",
                                   "Music(" + Number(0.55f) + ",1.000000)", "Sfx(" + Number(0.55f) + ",1.000000)"));
  EXPECT_EQ(Settings->VoiceVolume(), 0.55f);
}

TEST_F(ApplicationSettingsBaseTest, SensitivitiesTakeAnyFiniteValue) {
  Watch(*Settings);

  // Negative and large sensitivities are taken as they are. Repeating -2 raises nothing, and the
  // infinity and NaN below leave 250 and -2 in place.
  Settings->SetMouseSensitivity(-2);
  Settings->SetMouseSensitivity(-2);
  Settings->SetControllerSensitivity(250);
  Settings->SetControllerSensitivity(std::numeric_limits<float>::infinity());
  Settings->SetMouseSensitivity(std::nanf(""));

  EXPECT_EQ(Settings->MouseSensitivity(), -2.0f);
  EXPECT_EQ(Settings->ControllerSensitivity(), 250.0f);
  EXPECT_THAT(Journal, ElementsAre("Mouse(1.000000,-2.000000)", "Controller(1.000000,250.000000)"));
}

TEST_F(ApplicationSettingsBaseTest, FlagsAndEnumerationsRaiseOnlyOnChange) {
  Watch(*Settings);

  // Half of these eight calls pass the value already held and stay silent; the other four each
  // raise one callback, in call order.
  Settings->SetShowFps(true);
  Settings->SetShowFps(false);
  Settings->SetAnimMenus(true);
  Settings->SetPostProcessing(false);
  Settings->SetCurrentInputType(InputType::Undefined);
  Settings->SetCurrentInputType(InputType::Touchscreen);
  Settings->SetLanguage(Languages::EN);
  Settings->SetLanguage(Languages::DE);

  EXPECT_THAT(Journal, ElementsAre("ShowFps()", "PostProcessing()", "InputType(0.000000,3.000000)",
                                   "Language(0.000000,4.000000)"));
  EXPECT_FALSE(Settings->ShowFps());
}

TEST_F(ApplicationSettingsBaseTest, SelectNextLanguageCyclesInValueOrder) {
  std::vector<Languages> seen;
  Settings->OnLanguageChange.Add([&](Languages old, Languages now) {
    // The old value must be the one reported last, or EN before the first step.
    EXPECT_EQ(old, seen.empty() ? Languages::EN : seen.back());
    seen.push_back(now);
  });

  // The languages have the values 0 to 6, so seven steps from EN pass through the other six and
  // wrap back to EN.
  for (int i = 0; i < 7; ++i) Settings->SelectNextLanguage();

  EXPECT_THAT(seen, ElementsAre(Languages::ZH, Languages::RU, Languages::ES, Languages::DE, Languages::PT,
                                Languages::FR, Languages::EN));
}

TEST_F(ApplicationSettingsBaseTest, WithoutAFileEveryAccessLooksForItAgain) {
  // FirstLoad reports true as long as there is no file. A failed attempt does not mark the asset
  // as loaded, so the next getter tries again.
  EXPECT_TRUE(Settings->FirstLoad());
  EXPECT_FALSE(Settings->LoadFromFile());
  EXPECT_EQ(Settings->Language(), Languages::EN);
  EXPECT_FALSE(Settings->IsLoaded());
  EXPECT_FALSE(SaveFile::Exists(File()));

  // The file appears after earlier lookups failed; reading Language is enough to pick it up, and 3
  // is ES.
  WriteSettings(R"({"_language":3})");

  EXPECT_FALSE(Settings->FirstLoad());
  EXPECT_EQ(Settings->Language(), Languages::ES);
  EXPECT_TRUE(Settings->IsLoaded());
}

TEST_F(ApplicationSettingsBaseTest, AValueSetBeforeTheLazyLoadGivesWayToTheFile) {
  Settings->SetLanguage(Languages::FR);
  Settings->SetShowFps(false);
  // Setting a value does not count as loading, so the getter below still reads the file and RU
  // replaces FR. ShowFps is not in the file and keeps the value that was set.
  WriteSettings(R"({"_language":2})");

  EXPECT_EQ(Settings->Language(), Languages::RU);
  EXPECT_FALSE(Settings->ShowFps());
}

TEST_F(ApplicationSettingsBaseTest, LoadingTakesPresentKeysUnclampedAndRaisesOnlyOnLoaded) {
  // Set before Watch, so the change is not in the journal. The file has no language key, and PT
  // must survive the load.
  Settings->SetLanguage(Languages::PT);
  Watch(*Settings);
  // A volume of 5 is beyond the 1 that the setter would clamp to, yet loading stores it as it
  // stands. Unknown keys are skipped without a log line.
  WriteSettings(R"({"_masterVolume":5,"_showFps":false,"_currentInputType":2,"_unknown":{"x":[1]},"_extra":"x"})");

  EXPECT_TRUE(Settings->LoadFromFile());
  // An explicit load reads the file again even when the asset is loaded, and raises OnLoaded a
  // second time.
  EXPECT_TRUE(Settings->LoadFromFile());

  EXPECT_THAT(Journal, ElementsAre("Loaded()", "Loaded()"));
  EXPECT_EQ(Settings->MasterVolume(), 5.0f);
  EXPECT_FALSE(Settings->ShowFps());
  EXPECT_EQ(Settings->CurrentInputType(), InputType::Controller);
  EXPECT_EQ(Settings->Language(), Languages::PT);
  EXPECT_EQ(Settings->MusicVolume(), 0.55f);
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(ApplicationSettingsBaseTest, TheFirstSaveWritesTheCompactFileWithTheInstallationIdentifier) {
  Settings->SetLanguage(Languages::DE);

  ASSERT_TRUE(Settings->SaveToFile(true));

  // The comparison is byte for byte, so it fixes the key order, the absence of spaces and the
  // short form of floats: 0.55, not the longer decimal expansion of the stored float.
  const std::string expected =
      std::string(Utf8Bom) + R"({"_appID":")" + Engine::Platform::DeviceIdentifier() +
      R"(:Linux","_currentInputType":0,"_mouseSensitivity":1.0,"_controllerSensitivity":1.0,"_masterVolume":0.55,)"
      R"("_musicVolume":0.55,"_sfxVolume":0.55,"_voiceVolume":0.55,"_showFps":true,"_animMenus":true,)"
      R"("_postProcessing":true,"_language":4})";
  EXPECT_EQ(ReadFileBytes(File()), expected);
  // Saving alone does not mark the asset as loaded. The AppID getter on the next line does, by
  // reading the new file, so these checks must stay in this order.
  EXPECT_FALSE(Settings->IsLoaded());
  EXPECT_EQ(Settings->AppID(), Engine::Platform::DeviceIdentifier() + ":Linux");
  EXPECT_TRUE(Settings->IsLoaded());
}

TEST_F(ApplicationSettingsBaseTest, SavingReadsAnUnreadFileFirstAndKeepsAFilledIdentifier) {
  WriteSettings(R"({"_appID":"abc:Android","_musicVolume":0.25})");

  // Nothing has been read yet, so the save has to load the file first; otherwise the initial 0.55
  // would overwrite the stored 0.25. The identifier keeps its Android suffix although the test
  // platform writes Linux, because it is not blank.
  ASSERT_TRUE(Settings->SaveToFile(true));

  const std::string text = ReadFileBytes(File());
  EXPECT_THAT(text, HasSubstr(R"("_appID":"abc:Android")"));
  EXPECT_THAT(text, HasSubstr(R"("_musicVolume":0.25)"));
}

TEST_F(ApplicationSettingsBaseTest, AnIdentifierOfOnlySpacesIsReplaced) {
  // In the raw string \t is a JSON escape, which the parser turns into a tab, so the identifier
  // holds nothing but white space and counts as missing.
  WriteSettings(R"({"_appID":"  \t "})");

  ASSERT_TRUE(Settings->SaveToFile(true));

  EXPECT_EQ(Settings->AppID(), Engine::Platform::DeviceIdentifier() + ":Linux");
}

TEST_F(ApplicationSettingsBaseTest, AnIdentifierOfOnlyUnicodeWhiteSpaceIsReplaced) {
  const std::string replaced = Engine::Platform::DeviceIdentifier() + ":Linux";
  struct Case {
    const char* StoredID;
    std::string Expected;
  };
  // The raw strings carry JSON escapes for a no-break space, an ideographic space, and an em space
  // followed by a line separator. The zero-width space is the counterexample whose identifier must
  // be kept.
  const Case cases[] = {
      {R"(\u00a0)", replaced},
      {R"(\u3000 )", replaced},
      {R"(\u2003\u2028\t)", replaced},
      {R"(\u200b)", "\u200B"},  // a zero-width space is not white space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.StoredID);
    WriteSettings(std::string(R"({"_appID":")") + c.StoredID + R"("})");
    // Loaded explicitly because the asset stays loaded after the first case, and a save reads the
    // file by itself just when it has not been read.
    ASSERT_TRUE(Settings->LoadFromFile());

    ASSERT_TRUE(Settings->SaveToFile(true));

    EXPECT_EQ(Settings->AppID(), c.Expected);
  }
}

TEST_F(ApplicationSettingsBaseTest, TheIndentedFormReadsBackToTheSameValues) {
  // Neither this value nor 0.123456f is exact in binary, so the exact comparisons below require
  // the file to hold enough digits to restore the same float.
  Settings->SetMouseSensitivity(0.3f);
  Settings->SetSfxVolume(0.123456f);
  Settings->SetAnimMenus(false);
  Settings->SetCurrentInputType(InputType::MouseAndKeyboard);
  Settings->SetLanguage(Languages::ZH);
  ASSERT_TRUE(Settings->SaveToFile(false));
  EXPECT_THAT(ReadFileBytes(File()), HasSubstr("{\n  \"_appID\": "));

  // A second asset starts from the initial values, so what it returns below must have come from
  // the file.
  ApplicationSettingsBase& other = Engine::AssetStore::Create<ApplicationSettingsBase>("Other");
  ASSERT_TRUE(other.LoadFromFile());

  EXPECT_EQ(other.AppID(), Settings->AppID());
  EXPECT_EQ(other.MouseSensitivity(), 0.3f);
  EXPECT_EQ(other.SfxVolume(), 0.123456f);
  EXPECT_FALSE(other.AnimMenus());
  EXPECT_EQ(other.CurrentInputType(), InputType::MouseAndKeyboard);
  EXPECT_EQ(other.Language(), Languages::ZH);
}

TEST_F(ApplicationSettingsBaseTest, AFileWithAWrongTypeIsRefusedWholeAndMovedAside) {
  // Types are not converted: a number does not pass for a string or a flag, 1.5 does not pass for
  // an enumeration, and null does not pass for a number.
  const char* wrong[] = {
      R"("_appID":5)",
      R"("_currentInputType":"touch")",
      R"("_currentInputType":1.5)",
      R"("_mouseSensitivity":"fast")",
      R"("_masterVolume":null)",
      R"("_voiceVolume":[1])",
      R"("_showFps":1)",
      R"("_postProcessing":"true")",
      R"("_language":"RU")",
  };
  // Registered once, outside the loop; registering again in each pass would note every callback
  // several times.
  Watch(*Settings);
  for (const char* value : wrong) {
    Log.Clear();
    // Two valid keys come before the wrong one. If values were applied while reading, language 5
    // or volume 0.2 would show up in the checks below.
    const std::string bytes =
        std::string(Utf8Bom).append(R"({"_language":5,"_sfxVolume":0.2,)").append(value).append("}");
    WriteFileBytes(File(), bytes);

    EXPECT_FALSE(Settings->LoadFromFile()) << value;

    // The asset is still not loaded, so this getter looks for the file again; with the refused
    // file moved aside it finds none and EN remains.
    EXPECT_EQ(Settings->Language(), Languages::EN) << value;
    EXPECT_EQ(Settings->SfxVolume(), 0.55f) << value;
    EXPECT_FALSE(Settings->IsLoaded()) << value;
    EXPECT_THAT(Journal, IsEmpty()) << value;
    // The refused file is kept unchanged under the corrupt path, so its content is not lost.
    EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(File())), bytes) << value;
    EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr(File().string()))) << value;
  }
}

TEST_F(ApplicationSettingsBaseTest, AValueOutOfRangeKeepsItsCurrentValueAndTheRestLoads) {
  // Language 7 is one past FR, the last value. 4294967296 is 2 to the power of 32 and would become
  // 0, a valid EN, if it were cut to 32 bits before the range check.
  const char* outOfRange[] = {
      R"("_currentInputType":9)",
      R"("_language":7)",
      R"("_language":-1)",
      R"("_language":4294967296)",
  };
  for (const char* value : outOfRange) {
    Log.Clear();
    // Set again in each pass to values other than the initial ones, so a kept value can be told
    // from a reset one.
    Settings->SetCurrentInputType(Orvane::InputType::Controller);
    Settings->SetLanguage(Languages::DE);
    const std::string bytes =
        std::string(Utf8Bom).append(R"({"_sfxVolume":0.2,)").append(value).append(R"(,"_showFps":true})");
    WriteFileBytes(File(), bytes);

    EXPECT_TRUE(Settings->LoadFromFile()) << value;

    EXPECT_EQ(Settings->SfxVolume(), 0.2f) << value;
    EXPECT_TRUE(Settings->ShowFps()) << value;
    EXPECT_EQ(Settings->Language(), Languages::DE) << value;
    EXPECT_EQ(Settings->CurrentInputType(), Orvane::InputType::Controller) << value;
    // Unlike a wrong type, a value out of range leaves the file in place with its bytes unchanged.
    EXPECT_EQ(ReadFileBytes(File()), bytes) << value;
    EXPECT_THAT(Log.Errors(), IsEmpty()) << value;
    // Takes the text between the first two quotes: in "_language":7 the second quote is at index
    // 10, so nine characters from index 1 give _language.
    const std::string key = std::string(value).substr(1, std::string(value).find('"', 1) - 1);
    EXPECT_THAT(Log.Warnings(),
                ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr(key), HasSubstr("the current value is kept"))))
        << value;
  }
}

TEST_F(ApplicationSettingsBaseTest, ABrokenFileFallsBackToTheBackup) {
  Settings->SetLanguage(Languages::RU);
  ASSERT_TRUE(Settings->SaveToFile(true));
  Settings->SetLanguage(Languages::FR);
  // The second save turns the file of the first, which holds RU, into the backup.
  ASSERT_TRUE(Settings->SaveToFile(true));
  const std::string full = ReadFileBytes(File());
  // Half of a JSON object lacks its closing brace and cannot be parsed, so the load has to turn to
  // the backup.
  WriteFileBytes(File(), full.substr(0, full.size() / 2));  // truncated

  ApplicationSettingsBase& other = Engine::AssetStore::Create<ApplicationSettingsBase>("Other");
  EXPECT_TRUE(other.LoadFromFile());

  EXPECT_EQ(other.Language(), Languages::RU);
  EXPECT_TRUE(other.IsLoaded());
  // Recovering from the backup counts as having a file, so this is not a first load.
  EXPECT_FALSE(other.FirstLoad());
  EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(File())), full.substr(0, full.size() / 2));
}

TEST_F(ApplicationSettingsBaseTest, AFailedSaveReturnsFalseAndLogs) {
  // A regular file stands where a folder would be needed, so nothing can be created below it and
  // the save must fail.
  WriteFileBytes(DataFolder() / "blocked", "");
  Engine::Platform::SetDataFolderOverride(DataFolder() / "blocked" / "data");
  Log.Clear();

  EXPECT_FALSE(Settings->SaveToFile(true));

  EXPECT_THAT(Log.Errors(), ::testing::Contains(HasSubstr("could not write " + Settings->FileFullPath().string())));
}

TEST_F(ApplicationSettingsBaseTest, ShippedValuesApplyWithoutCallbacksOrLoading) {
  Watch(*Settings);

  // Shipped values act as new starting values: they raise no callbacks and leave the asset
  // unloaded. Language 6 is FR.
  Settings->ApplyShippedValues(Engine::Json::parse(R"({"_masterVolume":0.8,"_language":6,"_animMenus":false})"));

  EXPECT_THAT(Journal, IsEmpty());
  EXPECT_FALSE(Settings->IsLoaded());
  EXPECT_EQ(Settings->MasterVolume(), 0.8f);
  EXPECT_EQ(Settings->Language(), Languages::FR);
  EXPECT_FALSE(Settings->AnimMenus());
}

TEST_F(ApplicationSettingsBaseTest, MalformedShippedValuesThrowAndChangeNothing) {
  // The first object has a valid volume before its wrong language, so the unchanged 0.55 below
  // shows that values are checked before they are applied. The second is an array, not an object.
  // The infinity is built in code because JSON text has no way to write it.
  const Engine::Json malformed[] = {
      Engine::Json::parse(R"({"_masterVolume":0.8,"_language":"FR"})"),
      Engine::Json::array(),
      Engine::Json{{"_mouseSensitivity", std::numeric_limits<float>::infinity()}},
  };
  for (const Engine::Json& json : malformed) {
    EXPECT_THROW(Settings->ApplyShippedValues(json), std::runtime_error) << json.dump();
  }
  EXPECT_EQ(Settings->MasterVolume(), 0.55f);
  EXPECT_EQ(Settings->MouseSensitivity(), 1.0f);
}

}  // namespace
