/*
 * Checks where the user's pictures and state folders are looked up. Pictures tries the
 * XDG_PICTURES_DIR variable, then the user-dirs.dirs file in the config folder, then "Pictures"
 * under the home folder; State has only a variable and a default under home. The parser of
 * user-dirs.dirs is tested on plain text, while the whole Pictures lookup runs on real files in a
 * temporary folder.
 */
#include "engine/platform/user_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Engine::UserFolders::Pictures;
using Engine::UserFolders::PicturesFromUserDirs;
using Engine::UserFolders::State;

/// An environment of its own for each test, read as the lookups read the real one.
class FakeEnvironment {
 public:
  FakeEnvironment(std::initializer_list<std::pair<const std::string, std::string>> values) : _values(values) {}
  Engine::EnvironmentReader Reader() const {
    // Captures this and hands out pointers into the map, so the environment object must outlive
    // the reader. An absent variable reads as null, not as an empty string.
    return [this](const char* name) -> const char* {
      const auto found = _values.find(name);
      return found == _values.end() ? nullptr : found->second.c_str();
    };
  }

 private:
  std::map<std::string, std::string> _values;
};

// Contents of a user-dirs.dirs file and the folder they name, or nullopt if they name no usable
// one.
struct UserDirsCase {
  std::string Text;
  std::optional<fs::path> Expected;
};

TEST(UserDirsFileTest, ReadsThePicturesLineAsTheShellWould) {
  const fs::path home = "/home/ann";
  // The last usable line wins, so "New" replaces "Old", but a relative path is skipped and leaves
  // "Kept" in force. Reading is looser than a shell's: spaces around "=" are accepted, and $HOME
  // is expanded in single quotes too. Names must match in full, which rules out both
  // XDG_PICTURES_DIRS and $HOMEWORK.
  const UserDirsCase cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", fs::path("/srv/photos")},
      {"  XDG_PICTURES_DIR = '$HOME/My Pictures'  \r\n", home / "My Pictures"},
      {"XDG_PICTURES_DIR=$HOME/Fotos\n", home / "Fotos"},
      {"XDG_PICTURES_DIR=\"$HOME/Photos \\\"2026\\\"\"\n", home / "Photos \"2026\""},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", home},
      {"export XDG_PICTURES_DIR=\"$HOME/Shots\"\n", home / "Shots"},
      {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", home / "New"},
      {"XDG_PICTURES_DIR=\"$HOME/Kept\"\nXDG_PICTURES_DIR=\"relative/pictures\"\n", home / "Kept"},
      {"#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", std::nullopt},
      {"XDG_PICTURES_DIRS=\"$HOME/Other\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const UserDirsCase& test : cases) {
    EXPECT_EQ(PicturesFromUserDirs(test.Text, home), test.Expected) << test.Text;
  }
}

// Gives each test an empty folder to serve as the home folder, removed afterwards with all it
// holds.
class PicturesFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { _root = TestSupport::MakeTempFolder(); }
  void TearDown() override { fs::remove_all(_root); }

  void WriteUserDirs(const fs::path& configFolder, const std::string& text) {
    fs::create_directories(configFolder);
    // The unnamed stream is destroyed at the end of this statement, so the text is on file before
    // the lookup reads it.
    std::ofstream(configFolder / "user-dirs.dirs") << text;
  }

  fs::path _root;
};

TEST_F(PicturesFolderTest, TheEnvironmentComesFirst) {
  // The file names a different folder, so the checks below fail if it is consulted before the
  // variable.
  WriteUserDirs(_root / ".config", "XDG_PICTURES_DIR=\"$HOME/FromFile\"\n");
  const FakeEnvironment absolute({{"HOME", _root.string()}, {"XDG_PICTURES_DIR", "/data/pictures"}});
  EXPECT_EQ(Pictures(absolute.Reader()), fs::path("/data/pictures"));
  // A variable that starts with $HOME is expanded like a line of the file, and so counts as
  // absolute.
  const FakeEnvironment underHome({{"HOME", _root.string()}, {"XDG_PICTURES_DIR", "$HOME/Env"}});
  EXPECT_EQ(Pictures(underHome.Reader()), _root / "Env");
}

TEST_F(PicturesFolderTest, ReadsTheUserDirsFileOfTheConfigFolder) {
  WriteUserDirs(_root / ".config", "XDG_PICTURES_DIR=\"$HOME/Default config\"\n");
  // Both files exist at once, so the result shows which config folder was read: .config under home
  // unless XDG_CONFIG_HOME names another.
  WriteUserDirs(_root / "elsewhere", "XDG_PICTURES_DIR=\"$HOME/Chosen config\"\n");
  const FakeEnvironment defaultConfig({{"HOME", _root.string()}});
  EXPECT_EQ(Pictures(defaultConfig.Reader()), _root / "Default config");
  const FakeEnvironment chosenConfig({{"HOME", _root.string()}, {"XDG_CONFIG_HOME", (_root / "elsewhere").string()}});
  EXPECT_EQ(Pictures(chosenConfig.Reader()), _root / "Chosen config");
  // A relative XDG_PICTURES_DIR in the environment is not a folder: the file is read instead.
  const FakeEnvironment relative({{"HOME", _root.string()}, {"XDG_PICTURES_DIR", "Pictures"}});
  EXPECT_EQ(Pictures(relative.Reader()), _root / "Default config");
}

TEST_F(PicturesFolderTest, FallsBackToPicturesInTheHomeFolder) {
  const FakeEnvironment noFile({{"HOME", _root.string()}});
  EXPECT_EQ(Pictures(noFile.Reader()), _root / "Pictures");
  // Now the file exists but has no pictures line, which must lead to the same default as having no
  // file.
  WriteUserDirs(_root / ".config", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
  EXPECT_EQ(Pictures(noFile.Reader()), _root / "Pictures");
}

TEST(StateFolderTest, TakesAnAbsoluteXdgStateHomeElseTheHomeFolder) {
  const FakeEnvironment chosen({{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/var/state/ann"}});
  EXPECT_EQ(State(chosen.Reader()), fs::path("/var/state/ann"));
  // A relative path is treated as if the variable were unset; it is not joined to the home folder.
  const FakeEnvironment relative({{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "state"}});
  EXPECT_EQ(State(relative.Reader()), fs::path("/home/ann/.local/state"));
  const FakeEnvironment unset({{"HOME", "/home/ann"}});
  EXPECT_EQ(State(unset.Reader()), fs::path("/home/ann/.local/state"));
}

}  // namespace
