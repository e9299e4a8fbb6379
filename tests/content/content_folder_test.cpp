/*
 * Checks how the content folder is chosen: an override wins, then the installed folder relative to
 * the executable, then the source folder, and a std::runtime_error is thrown when none of them is
 * there. The fixture builds a temporary tree in which the installed and source folders both exist,
 * and each test then deletes, renames or overrides a part of it to reach its case. The last test
 * does without that tree and asks for the folder this test program itself would use.
 */
#include "content/content_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Content::ContentFolderSearch;
using Content::FindContentFolder;

/// A tree as the install lays it out, `bin/towerblaze` beside `share/towerblaze`, and a source
/// data folder of its own.
class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(_root / "usr" / "bin");
    fs::create_directories(Installed);
    fs::create_directories(Source);
  }
  void TearDown() override { fs::remove_all(_root); }

  ContentFolderSearch Search() const {
    return {.Override = std::nullopt,
            .Executable = _root / "usr" / "bin" / "towerblaze",
            .InstalledRelativeToExecutable = "../share/towerblaze",
            .SourceFolder = Source};
  }

  // Must stay above the two paths below: members are initialised in declaration order and both are
  // built from this one.
  fs::path _root = TestSupport::MakeTempFolder();
  fs::path Installed = _root / "usr" / "share" / "towerblaze";
  fs::path Source = _root / "source" / "content" / "data";
};

TEST_F(ContentFolderTest, AnInstalledTreeReadsTheFolderBesideItsExecutable) {
  EXPECT_EQ(FindContentFolder(Search()), Installed);
  // Moved elsewhere as a whole, it still finds its own data.
  fs::rename(_root / "usr", _root / "moved");
  // Search() still names the executable under usr, which is gone after the rename, so only that
  // path is replaced; the relative part stays as it was.
  ContentFolderSearch moved = Search();
  moved.Executable = _root / "moved" / "bin" / "towerblaze";
  EXPECT_EQ(FindContentFolder(moved), _root / "moved" / "share" / "towerblaze");
}

TEST_F(ContentFolderTest, AProgramOutsideAnInstalledTreeReadsTheSourceFolder) {
  fs::remove_all(Installed);
  EXPECT_EQ(FindContentFolder(Search()), Source);
  ContentFolderSearch noExecutable = Search();
  // An empty executable path gives nothing to resolve the relative part against, and must lead to
  // the source folder rather than to an error.
  noExecutable.Executable.clear();
  EXPECT_EQ(FindContentFolder(noExecutable), Source);
}

TEST_F(ContentFolderTest, TheOverrideIsTheOnlyFolderLookedAt) {
  ContentFolderSearch search = Search();
  search.Override = _root / "chosen";
  fs::create_directories(*search.Override);
  // Installed and Source both still exist here, so this result shows that the override goes before
  // them.
  EXPECT_EQ(FindContentFolder(search), *search.Override);
  // A missing override is an error, not a quiet fall back onto other data.
  fs::remove_all(*search.Override);
  EXPECT_THAT([&] { FindContentFolder(search); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::AllOf(
                  ::testing::HasSubstr(search.Override->string()), ::testing::HasSubstr("TOWERBLAZE_CONTENT_DIR"))));
}

TEST_F(ContentFolderTest, NoFolderAnywhereNamesEveryPlaceLookedIn) {
  fs::remove_all(Installed);
  fs::remove_all(Source);
  EXPECT_THAT([&] { FindContentFolder(Search()); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  ::testing::AllOf(::testing::HasSubstr(Installed.string()), ::testing::HasSubstr(Source.string()))));
}

TEST(ShippedContentFolderTest, TestProgramsOfTheBuildTreeReadTheSourceData) {
  EXPECT_TRUE(fs::exists(Content::ContentFolder() / "towers.json")) << Content::ContentFolder();
}

}  // namespace
