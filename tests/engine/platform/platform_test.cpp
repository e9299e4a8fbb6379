/*
 * Checks the engine's static platform state: data folder, platform kind, device identifier,
 * language, links, pausing and screen settings. Because that state outlives a test, the fixture
 * resets it before and after each one, points the home folder at a temporary directory and records
 * links instead of opening them. Tests change a setting or an environment variable, then read the
 * platform back. Where the number of messages or listener calls matters, they compare it exactly,
 * since a repeated or rejected request must not be announced again.
 */
#include "engine/platform/platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/errors.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Platform;

// Sets environment variables for one test and puts back what was there before.
class ScopedEnvironment {
 public:
  // Declared because the deleted copy constructor suppresses the implicit default one.
  ScopedEnvironment() = default;
  // A copy would restore the same variables a second time, possibly over newer values.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : _saved) {
      // An empty optional means the variable did not exist, so it is removed again rather than set
      // to an empty string.
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Save(name);
    unsetenv(name.c_str());
  }

 private:
  // Must run before the variable is changed. Only the first call for a name stores anything: when
  // SetUp unsets TOWERBLAZE_DATA_DIR and a test then sets it twice, the value from before SetUp is
  // the one restored.
  void Save(const std::string& name) {
    if (_saved.count(name) != 0) return;
    const char* value = getenv(name.c_str());
    // The text is copied because the pointer from getenv may not survive the setenv that follows.
    _saved[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }

  std::map<std::string, std::optional<std::string>> _saved;
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::ResetForTests();
    std::string pattern = (fs::temp_directory_path() / "towerblaze-platform-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    // Nothing a test does may reach the real home folder or start a real opener.
    _environment.Set("HOME", (_root / "home").string());
    _environment.Unset("TOWERBLAZE_DATA_DIR");
    _environment.Unset("XDG_DATA_HOME");
    // The launcher captures this fixture, so it must not be called once the fixture is gone.
    Platform::SetLinkLauncher([this](const std::string& url) {
      _launched.push_back(url);
      return true;
    });
  }
  // The environment is restored later, when _environment is destroyed, so HOME still points into
  // the temporary folder during this reset.
  void TearDown() override {
    Platform::ResetForTests();
    // The error_code overload keeps a failed clean-up from throwing.
    std::error_code ignored;
    fs::remove_all(_root, ignored);
  }

  fs::path _root;
  ScopedEnvironment _environment;
  std::vector<std::string> _launched;
};

// Removes the strongest choice step by step and expects the next one to take over. The folder is
// worked out anew on each call, so changes to the environment show at once. The override and
// TOWERBLAZE_DATA_DIR are used as given, while the XDG and home locations get a "towerblaze"
// subfolder.
TEST_F(PlatformTest, DataFolderFollowsOverrideThenEnvironmentThenXdgThenHome) {
  _environment.Set("TOWERBLAZE_DATA_DIR", (_root / "env").string());
  _environment.Set("XDG_DATA_HOME", (_root / "xdg").string());
  Platform::SetDataFolderOverride(_root / "override");

  EXPECT_EQ(Platform::DataFolder(), _root / "override");
  Platform::SetDataFolderOverride(std::nullopt);
  EXPECT_EQ(Platform::DataFolder(), _root / "env");
  // An empty value counts as not set.
  _environment.Set("TOWERBLAZE_DATA_DIR", "");
  EXPECT_EQ(Platform::DataFolder(), _root / "xdg" / "towerblaze");
  _environment.Set("XDG_DATA_HOME", "relative/data");  // ignored: the XDG rules allow only absolute paths
  EXPECT_EQ(Platform::DataFolder(), _root / "home" / ".local" / "share" / "towerblaze");

  for (const fs::path& folder : {_root / "override", _root / "env", _root / "xdg" / "towerblaze",
                                 _root / "home" / ".local" / "share" / "towerblaze"}) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
  }
  // The ignored relative path must not have been created under the working folder either.
  EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
}

TEST_F(PlatformTest, RelativeDataFolderChoicesAreMadeAbsolute) {
  const fs::path workingFolder = fs::current_path();
  // Relative choices are resolved against the working folder, so it is moved into the temporary
  // root to keep the created folders there.
  fs::current_path(_root);
  _environment.Set("TOWERBLAZE_DATA_DIR", "from-environment");
  Platform::SetDataFolderOverride(fs::path("from-override"));
  const fs::path fromOverride = Platform::DataFolder();
  Platform::SetDataFolderOverride(std::nullopt);
  const fs::path fromEnvironment = Platform::DataFolder();
  // Restored before TearDown deletes _root, which would otherwise still be the process's working
  // folder. The checks below then also show that the paths no longer depend on it.
  fs::current_path(workingFolder);

  EXPECT_EQ(fromOverride, _root / "from-override");
  EXPECT_EQ(fromEnvironment, _root / "from-environment");
  EXPECT_TRUE(fs::is_directory(fromOverride));
}

TEST_F(PlatformTest, DataFolderThatCannotBeCreatedLogsOnceAndIsStillReturned) {
  // A regular file in place of the parent makes creating the folder impossible.
  std::ofstream(_root / "a-file") << "not a folder";
  const fs::path impossible = _root / "a-file" / "data";
  Platform::SetDataFolderOverride(impossible);
  TestSupport::LogCapture log;

  EXPECT_EQ(Platform::DataFolder(), impossible);
  // The second call returns the same path but adds no second error.
  EXPECT_EQ(Platform::DataFolder(), impossible);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(impossible.string()), std::string::npos);
}

TEST_F(PlatformTest, KindOverrideEmulatesAnotherPlatformUntilReset) {
  EXPECT_EQ(Platform::Kind(), Engine::PlatformKind::LinuxPlayer);
  EXPECT_EQ(Platform::Name(), "Linux");

  Platform::SetKindOverride(Engine::PlatformKind::Android);
  EXPECT_EQ(Platform::Kind(), Engine::PlatformKind::Android);
  EXPECT_EQ(Platform::Name(), "Android");
  EXPECT_FALSE(Engine::IsDesktop(Platform::Kind()));

  Platform::ResetForTests();
  EXPECT_EQ(Platform::Kind(), Engine::PlatformKind::LinuxPlayer);
}

TEST_F(PlatformTest, DeviceIdentifierIsStableHexAndHidesTheMachineId) {
  Platform::SetDataFolderOverride(_root / "data");
  const std::string identifier = Platform::DeviceIdentifier();

  EXPECT_THAT(identifier, ::testing::MatchesRegex("[0-9a-f]{64}"));
  EXPECT_EQ(Platform::DeviceIdentifier(), identifier);
  // The reset and the repeated override imitate a new start with the same data folder, where the
  // identifier must come out the same.
  Platform::ResetForTests();
  Platform::SetDataFolderOverride(_root / "data");
  EXPECT_EQ(Platform::DeviceIdentifier(), identifier);
  for (const char* location : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string machineId;
    std::getline(std::ifstream(location), machineId);
    // An unreadable file leaves the string empty, and searching for an empty string succeeds at
    // position 0, which would fail the check below.
    if (!machineId.empty()) {
      EXPECT_EQ(identifier.find(machineId), std::string::npos) << location;
    }
  }
}

TEST_F(PlatformTest, SystemLanguageReadsTheProcessEnvironment) {
  // LANGUAGE and LC_ALL are emptied because they would outrank LC_MESSAGES, which in turn outranks
  // LANG.
  _environment.Set("LANGUAGE", "");
  _environment.Set("LC_ALL", "");
  _environment.Set("LC_MESSAGES", "uk_UA.UTF-8");
  _environment.Set("LANG", "en_US.UTF-8");

  EXPECT_EQ(Platform::SystemLanguage(), Engine::SystemLanguage::Ukrainian);
}

TEST_F(PlatformTest, ApplicationVersionIsTheBuildVersion) {
  // Three dotted numbers are required and any suffix is allowed, so both 1.2.3 and 1.2.3-beta
  // would match.
  EXPECT_THAT(std::string(Platform::ApplicationVersion()), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+.*"));
}

TEST_F(PlatformTest, OpenLinkHandsTheExactAcceptedLinkToTheLauncher) {
  // Mixed case and the escaped space show that the link is passed on without being normalised.
  const std::string web = "HTTPS://Example.com/Path?A=1&b=%20#frag";
  const std::string mail = "mailto:team@example.com";
  EXPECT_TRUE(Platform::OpenLink(web));
  EXPECT_TRUE(Platform::OpenLink(mail));

  EXPECT_EQ(_launched, (std::vector<std::string>{web, mail}));
}

TEST_F(PlatformTest, OpenLinkReportsALauncherFailure) {
  // The link itself is acceptable, so the false result can only come from the launcher.
  Platform::SetLinkLauncher([](const std::string&) { return false; });

  EXPECT_FALSE(Platform::OpenLink("https://example.com"));
}

TEST_F(PlatformTest, RefusedLinksNeverReachTheLauncherAndLogAWarning) {
  TestSupport::LogCapture log;

  EXPECT_FALSE(Platform::OpenLink("javascript:alert(1)"));
  EXPECT_FALSE(Platform::OpenLink("file:///etc/passwd"));
  EXPECT_FALSE(Platform::OpenLink("https://example.com\n[error] forged line"));

  EXPECT_TRUE(_launched.empty());
  const std::vector<std::string> warnings = log.Warnings();
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("javascript:alert(1)"), std::string::npos);
  // The line break in the third link must not reach the log, where the rest of the link would look
  // like an entry of its own.
  EXPECT_EQ(warnings[2].find('\n'), std::string::npos);
}

TEST_F(PlatformTest, PauseListenersHearChangesInOrderUntilRemoved) {
  std::vector<std::string> heard;
  const auto first = Platform::AddPauseListener([&](bool paused) { heard.push_back(paused ? "1:on" : "1:off"); });
  const auto second = Platform::AddPauseListener([&](bool paused) { heard.push_back(paused ? "2:on" : "2:off"); });
  EXPECT_NE(first, second);

  Platform::SetApplicationPaused(true);
  EXPECT_TRUE(Platform::ApplicationPaused());
  Platform::SetApplicationPaused(true);  // focus loss, then minimise: one pause, not two
  EXPECT_TRUE(Platform::RemovePauseListener(first));
  EXPECT_FALSE(Platform::RemovePauseListener(first));
  Platform::SetApplicationPaused(false);

  EXPECT_FALSE(Platform::ApplicationPaused());
  // The repeated pause adds nothing, and the first listener is gone before the resume, so only the
  // second hears it.
  EXPECT_EQ(heard, (std::vector<std::string>{"1:on", "2:on", "2:off"}));
}

TEST_F(PlatformTest, PauseListenersRunOverASnapshotAndSurviveAFailingNeighbour) {
  TestSupport::LogCapture log;
  std::vector<std::string> heard;
  // Declared before the listener is added because the lambda captures it by reference and reads
  // the handle only when it is called.
  Platform::PauseListenerHandle selfRemoving = 0;
  selfRemoving = Platform::AddPauseListener([&](bool) {
    heard.push_back("self-removing");
    Platform::RemovePauseListener(selfRemoving);
    Platform::AddPauseListener([&](bool) { heard.push_back("added during the call"); });
  });
  Platform::AddPauseListener([](bool) { throw std::runtime_error("listener broke"); });
  Platform::AddPauseListener([&](bool) { heard.push_back("last"); });

  Platform::SetApplicationPaused(true);
  // The listener added during the call is not heard yet, and the one that throws is logged without
  // stopping "last".
  EXPECT_EQ(heard, (std::vector<std::string>{"self-removing", "last"}));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("listener broke"), std::string::npos);

  heard.clear();
  Platform::SetApplicationPaused(false);
  // The self-removed listener is gone, and the one it added now runs after the older ones.
  EXPECT_EQ(heard, (std::vector<std::string>{"last", "added during the call"}));
}

TEST_F(PlatformTest, EmptyPauseListenerIsRefused) {
  // A null listener is refused on being added, not at the next pause.
  EXPECT_THROW(Platform::AddPauseListener(nullptr), Engine::NullReferenceError);
}

TEST_F(PlatformTest, ResetForgetsListenersAndDoesNotReuseTheirHandles) {
  int calls = 0;
  const auto before = Platform::AddPauseListener([&](bool) { ++calls; });
  Platform::ResetForTests();
  const auto after = Platform::AddPauseListener([&](bool) { ++calls; });

  EXPECT_NE(after, before);
  // Since handles are not reused, an old one kept across a reset cannot remove somebody else's
  // listener.
  EXPECT_FALSE(Platform::RemovePauseListener(before));
  Platform::SetApplicationPaused(true);
  EXPECT_EQ(calls, 1);
}

TEST_F(PlatformTest, ScreenStateHasDefaultsUntilTheWindowSetsItAndResetRestoresThem) {
  TestSupport::LogCapture log;
  EXPECT_EQ(Platform::ScreenSize(), Engine::Vector2Int(1280, 720));
  EXPECT_FALSE(Platform::FullScreen());
  const std::vector<Engine::Resolution> defaults = Platform::Resolutions();
  EXPECT_EQ(defaults, (std::vector<Engine::Resolution>{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}}));

  Platform::SetScreenSize({1920, 1080});
  // This size and the next are refused with one warning each, because both sides must be positive.
  // 1920x1080 therefore stays in force.
  Platform::SetScreenSize({0, 1080});
  Platform::SetScreenSize({800, -1});
  Platform::SetFullScreen(true);
  Platform::SetResolutions({{2560, 1440, 144}});

  EXPECT_EQ(Platform::ScreenSize(), Engine::Vector2Int(1920, 1080));
  EXPECT_EQ(log.Warnings().size(), 2u);
  EXPECT_TRUE(Platform::FullScreen());
  EXPECT_EQ(Platform::Resolutions(), (std::vector<Engine::Resolution>{{2560, 1440, 144}}));

  Platform::ResetForTests();
  EXPECT_EQ(Platform::ScreenSize(), Engine::Vector2Int(1280, 720));
  EXPECT_FALSE(Platform::FullScreen());
  EXPECT_EQ(Platform::Resolutions(), defaults);
}

TEST_F(PlatformTest, ScreenListenersHearTheGamesRequestsButNotTheWindowsReports) {
  TestSupport::LogCapture log;
  std::vector<std::string> heard;
  // Reads the platform from inside the callback, which shows that the new value is stored before
  // listeners are told.
  auto describe = [] {
    const Engine::Vector2Int size = Platform::ScreenSize();
    return std::to_string(size.x) + "x" + std::to_string(size.y) + (Platform::FullScreen() ? " full" : " window");
  };
  // Added first, so the other listener is heard only if this failure does not stop the round.
  Platform::AddScreenListener([&] { throw std::runtime_error("broken"); });
  const auto listener = Platform::AddScreenListener([&] { heard.push_back(describe()); });

  Platform::SetScreenSize({800, 600});
  Platform::SetScreenSize({800, 600});
  Platform::SetFullScreen(true);
  Platform::SetFullScreen(true);
  // A report from the window updates the size without calling listeners. An invalid size is
  // refused with a warning here too, which together with the {-1, 5} request makes two.
  Platform::ReportScreenSize({1024, 768});
  Platform::ReportScreenSize({0, 768});
  Platform::SetScreenSize({-1, 5});

  EXPECT_EQ(heard, (std::vector<std::string>{"800x600 window", "800x600 full"}));
  EXPECT_EQ(Platform::ScreenSize(), Engine::Vector2Int(1024, 768));
  // Two real changes, the size and full screen, each call the broken listener once; the repeated
  // requests call nobody.
  EXPECT_EQ(log.Errors().size(), 2u) << "the failing listener is logged each time";
  EXPECT_EQ(log.Warnings().size(), 2u);
  EXPECT_TRUE(Platform::RemoveScreenListener(listener));
  EXPECT_FALSE(Platform::RemoveScreenListener(listener));
  Platform::SetFullScreen(false);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_THROW(Platform::AddScreenListener(nullptr), Engine::NullReferenceError);
}

}  // namespace
