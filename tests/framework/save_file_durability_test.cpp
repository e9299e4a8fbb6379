// What the save files do when the disk misbehaves: odd files in a save's place, steps that fail,
// and power lost at every step of a save or of putting a backup back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "framework/save_file.h"
#include "framework/save_file_notice.h"
#include "support/file_bytes.h"
#include "support/framework/faulty_file_system.h"
#include "support/framework/file_system_swap.h"
#include "support/framework/forgetful_file_system.h"
#include "support/runtime_fixture.h"

using Orvane::SaveFile;
using Orvane::SaveFileNoticeKind;
using Orvane::SaveFileNotices;
using Orvane::SaveFileStatus;
using ::testing::HasSubstr;
using TestSupport::FaultyFileSystem;
using TestSupport::FileSystemSwap;
using TestSupport::ForgetfulFileSystem;
using TestSupport::ReadFileBytes;
using TestSupport::Utf8Bom;
using TestSupport::WriteFileBytes;

namespace {

// Refuses an object without "n" as well as one whose "n" is not a number, so ReadNumber may call
// get<int>() without a check once a read hands back an object.
std::optional<std::string> NeedsNumber(const Engine::Json& object) {
  if (!object.contains("n") || !object["n"].is_number()) return std::string("n must be a number");
  return std::nullopt;
}

// The exact bytes of a compact save: Saved(7) is the byte order mark followed by {"n":7}. Tests
// both lay files down with it and compare against it.
std::string Saved(int n) { return std::string(Utf8Bom) + R"({"n":)" + std::to_string(n) + "}"; }

class SaveFileDurabilityTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    TestSupport::RuntimeFixture::SetUp();
    // Notices live in static state that outlasts a test, and a kind is raised once per run, so one
    // left from an earlier test could hide the one expected here.
    SaveFileNotices::Reset();
  }
  void TearDown() override {
    SaveFileNotices::Reset();
    TestSupport::RuntimeFixture::TearDown();
  }

  std::filesystem::path File() const { return DataFolder() / "save.txt"; }
  std::filesystem::path Backup() const { return SaveFile::BackupPath(File()); }
  // The value of "n" that a read finds, or -1 when it finds none.
  int ReadNumber() const {
    // Reading is not passive: it can set a damaged file aside and put the backup in its place. The
    // tests below therefore call ReadNumber as the action under test, even where its result is
    // dropped.
    const Orvane::SaveFileContent content = SaveFile::Read(File(), NeedsNumber);
    return content.Object ? (*content.Object)["n"].get<int>() : -1;
  }
  std::vector<SaveFileNoticeKind> Notices() const {
    std::vector<SaveFileNoticeKind> kinds;
    while (auto notice = SaveFileNotices::Take()) kinds.push_back(notice->Kind);
    return kinds;
  }
};

TEST_F(SaveFileDurabilityTest, ABackupWithoutItsFileIsUsedAndPutBack) {
  WriteFileBytes(Backup(), Saved(500));

  const Orvane::SaveFileContent content = SaveFile::Read(File(), NeedsNumber);

  EXPECT_EQ(content.Status, SaveFileStatus::RestoredFromBackup);
  ASSERT_TRUE(content.Object.has_value());
  EXPECT_EQ((*content.Object)["n"], 500);
  EXPECT_EQ(ReadFileBytes(File()), Saved(500));
  EXPECT_TRUE(SaveFile::Exists(File()));
  EXPECT_THAT(Notices(), ::testing::ElementsAre(SaveFileNoticeKind::BackupUsed));
}

TEST_F(SaveFileDurabilityTest, AnUnusableBackupWithoutItsFileIsSetAsideOnce) {
  WriteFileBytes(Backup(), "{");

  // The order matters: the first read moves the broken backup to its corrupt path, so the second
  // finds neither file nor backup and reports Missing, with no further notice.
  EXPECT_EQ(SaveFile::Read(File(), NeedsNumber).Status, SaveFileStatus::Unusable);
  EXPECT_EQ(SaveFile::Read(File(), NeedsNumber).Status, SaveFileStatus::Missing);

  EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(Backup())), "{");
  EXPECT_FALSE(SaveFile::Exists(File()));
  EXPECT_THAT(Notices(), ::testing::ElementsAre(SaveFileNoticeKind::SetAside));
}

// Opening a pipe that has no writer blocks, and /dev/zero has no end, so a reader that treated
// these entries like plain files would hang the test instead of failing it.
TEST_F(SaveFileDurabilityTest, WhatIsNoRegularFileOrTooLongIsSetAsideWithoutWaitingAndTheBackupUsed) {
  struct Case {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    const char* Problem;
  };
  const Case cases[] = {
      {"a pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
       "not a regular file"},
      {"a link to an endless device",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
       "not a regular file"},
      {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
       "not a regular file"},
      {"a file longer than any save",
       [](const std::filesystem::path& file) {
         std::string text = R"({"n":1,"pad":")";
         // The padding alone fills SizeLimit, and the 16 characters around it push the text over.
         // The JSON is valid and "n" is 1, so length is the one ground for refusal, and a loaded 1
         // would show that the long file was used.
         text.append(SaveFile::SizeLimit, 'x').append(R"("})");
         WriteFileBytes(file, text);
       },
       "longer than"},
  };
  for (const Case& test : cases) {
    Log.Clear();
    std::filesystem::remove_all(File());
    // Whatever the previous case left at the corrupt path would satisfy the check further down, so
    // it goes first.
    std::filesystem::remove_all(SaveFile::CorruptPath(File()));
    test.Make(File());
    WriteFileBytes(Backup(), Saved(7));

    EXPECT_EQ(ReadNumber(), 7) << test.Name;

    EXPECT_EQ(ReadFileBytes(File()), Saved(7)) << test.Name;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(SaveFile::CorruptPath(File())))) << test.Name;
    ASSERT_FALSE(Log.Errors().empty()) << test.Name;
    EXPECT_THAT(Log.Errors()[0], HasSubstr(test.Problem)) << test.Name;
  }
}

TEST_F(SaveFileDurabilityTest, TheBackupIsUsedEvenWhereTheDamagedFileCannotBeMovedAside) {
  WriteFileBytes(File(), "{\"n\":");
  WriteFileBytes(Backup(), Saved(500));
  FaultyFileSystem readOnly;
  FileSystemSwap swap(readOnly);
  // Without Rename the damaged file stays where it is, and without Create the backup's text cannot
  // be written anew. The value 500 then comes from what was read of the backup, and both failures
  // are logged as errors.
  readOnly.FailAlways(FaultyFileSystem::Step::Rename);
  readOnly.FailAlways(FaultyFileSystem::Step::Create);

  EXPECT_EQ(ReadNumber(), 500);

  EXPECT_THAT(Log.Errors(), ::testing::ElementsAre(HasSubstr("could not be moved aside"),
                                                   HasSubstr("its values are used all the same")));
  EXPECT_THAT(Notices(), ::testing::ElementsAre(SaveFileNoticeKind::BackupUsed));
}

TEST_F(SaveFileDurabilityTest, EachNoticeKindIsRaisedOncePerRun) {
  FaultyFileSystem full;
  FileSystemSwap swap(full);
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The failure is armed afresh for each attempt, so all three saves fail, yet the queue below
    // holds a single NotSaved.
    full.FailAt(FaultyFileSystem::Step::Write);
    EXPECT_FALSE(SaveFile::Write(File(), {{"n", attempt}}, true));
  }

  const auto notice = SaveFileNotices::Take();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->Kind, SaveFileNoticeKind::NotSaved);
  EXPECT_EQ(notice->File, File());
  EXPECT_FALSE(SaveFileNotices::Take().has_value());
}

// Each step of a save failing in turn: the save says so (or, for a short write, carries on), and what
// loads afterwards is the previous save or, when the save went through, the new one.
TEST_F(SaveFileDurabilityTest, AStepThatFailsLeavesThePreviousSaveToLoad) {
  using Step = FaultyFileSystem::Step;
  struct Case {
    Step Failing;
    // Counted from 1 within the faulty save: Rename 1 is the backup's, Rename 2 the new text's.
    int Occurrence;
    bool Saved;
  };
  const Case cases[] = {
      {Step::Create, 1, false},     // the temporary file of the new text
      {Step::Create, 2, true},      // the backup's temporary file: the backup is kept no more, the save is
      {Step::ShortWrite, 1, true},  // the rest follows
      {Step::Write, 1, false},      // a full disk
      {Step::Sync, 1, false},      {Step::Close, 1, false}, {Step::Rename, 1, true},  // the backup's rename
      {Step::Rename, 2, false},                                                       // the new text's rename
      {Step::SyncFolder, 2, true},  // logged; what is on the disk is whole
  };
  for (const Case& test : cases) {
    const std::string name =
        "step " + std::to_string(static_cast<int>(test.Failing)) + "#" + std::to_string(test.Occurrence);
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(DataFolder());
    // Two saves made before the swap put 2 in the file and 1 in the backup, so a loaded 1 would
    // reveal that the previous save was lost.
    ASSERT_TRUE(SaveFile::Write(File(), {{"n", 1}}, true));
    ASSERT_TRUE(SaveFile::Write(File(), {{"n", 2}}, true));
    FaultyFileSystem faulty;
    {
      FileSystemSwap swap(faulty);
      faulty.FailAt(test.Failing, test.Occurrence);
      EXPECT_EQ(SaveFile::Write(File(), {{"n", 3}}, true), test.Saved) << name;
      EXPECT_EQ(ReadNumber(), test.Saved ? 3 : 2) << name;
    }
    // Shows that the armed step was reached: Rename with occurrence 2 needs more than one Rename
    // call. Otherwise a case expecting success could pass with no failure at all.
    EXPECT_GT(faulty.Calls(test.Failing), test.Occurrence - 1) << name;
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(File()))) << name;
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(Backup()))) << name;
  }
}

const ForgetfulFileSystem::Stop Stops[] = {ForgetfulFileSystem::Stop::PowerCut,
                                           ForgetfulFileSystem::Stop::ProcessKilled};

const char* Describe(ForgetfulFileSystem::Stop stop) {
  return stop == ForgetfulFileSystem::Stop::PowerCut ? "power cut" : "process killed";
}

// A save stopped after every one of its steps: after the restart the previous save or the new one
// loads, never nothing.
TEST_F(SaveFileDurabilityTest, ASaveStoppedAtAnyStepKeepsTheLastSaveOrTheNewOne) {
  ForgetfulFileSystem disk;
  FileSystemSwap swap(disk);
  disk.Put(File(), Saved(2));
  disk.Put(Backup(), Saved(1));
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 3}}, true));
  // A save run to its end gives the number of steps; the loop then tries each stop from 0 up to
  // and including that number.
  const int steps = disk.Steps();
  for (const ForgetfulFileSystem::Stop how : Stops) {
    for (int stop = 0; stop <= steps; ++stop) {
      disk.Restart();
      disk.Put(File(), Saved(2));
      disk.Put(Backup(), Saved(1));
      disk.StopAfter(stop);
      // The result is ignored because a stopped save may report either outcome; what loads after
      // the restart is what counts.
      SaveFile::Write(File(), {{"n", 3}}, true);
      disk.Restart(how);

      const int loaded = ReadNumber();

      // A loaded 1 fails as well as -1: falling back to the older backup would lose the save of 2.
      EXPECT_TRUE(loaded == 2 || loaded == 3) << Describe(how) << " after " << stop << " steps, loaded " << loaded;
    }
  }
}

// Putting a backup back over a damaged file, stopped after every one of its steps: the backup's
// values load after the restart.
TEST_F(SaveFileDurabilityTest, PuttingABackupBackStoppedAtAnyStepKeepsTheBackup) {
  ForgetfulFileSystem disk;
  FileSystemSwap swap(disk);
  disk.Put(File(), "{\"n\":");
  disk.Put(Backup(), Saved(500));
  ASSERT_EQ(ReadNumber(), 500);
  const int steps = disk.Steps();
  for (const ForgetfulFileSystem::Stop how : Stops) {
    for (int stop = 0; stop <= steps; ++stop) {
      disk.Restart();
      disk.Put(File(), "{\"n\":");
      disk.Put(Backup(), Saved(500));
      disk.StopAfter(stop);
      // The first read does the restoring and is cut short. The second, after the restart, has to
      // finish or repeat that work from whatever the disk kept.
      ReadNumber();
      disk.Restart(how);

      EXPECT_EQ(ReadNumber(), 500) << Describe(how) << " after " << stop << " steps";
    }
  }
}

}  // namespace
