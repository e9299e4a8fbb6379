/*
 * Checks what SaveFile does with a save on disk: which bytes a write leaves, what a read makes of
 * good, missing and damaged files, and what becomes of the backup and the set-aside copy. The
 * tests lay bytes down or save through Write, act once more, and then compare the files, the
 * returned status and the log. Reads go through the fixture's Read, which passes NeedsNumber as
 * the owner's check, so a file can be refused for its syntax or for its contents.
 */
#include "framework/save_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/runtime_fixture.h"

using Orvane::SaveFile;
using Orvane::SaveFileStatus;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using TestSupport::ReadFileBytes;
using TestSupport::Utf8Bom;
using TestSupport::WriteFileBytes;

namespace {

// Refuses objects whose "n" is not a number, as an owner refuses a value of the wrong type.
std::optional<std::string> NeedsNumber(const Engine::Json& object) {
  // A missing "n" is accepted, so {"name":"\xC3"} below is refused for its broken text and not for
  // lacking "n".
  if (object.contains("n") && !object["n"].is_number()) return std::string("n must be a number");
  return std::nullopt;
}

class SaveFileTest : public TestSupport::RuntimeFixture {
 public:
  std::filesystem::path File() const { return DataFolder() / "save.txt"; }
  std::string Bom(const std::string& text) const { return std::string(Utf8Bom) + text; }
  Orvane::SaveFileContent Read() const { return SaveFile::Read(File(), NeedsNumber); }
};

TEST_F(SaveFileTest, WritesTheByteOrderMarkThenCompactOrIndentedJson) {
  // "b" comes before "a" to show that keys keep the order given. 1.0f must come out as 1.0 rather
  // than 1, and 0.55f as 0.55 without the extra digits of a conversion to double.
  const Engine::Json object = {{"b", 1.0f}, {"a", 0.55f}, {"list", {1, 2}}};

  ASSERT_TRUE(SaveFile::Write(File(), object, true));
  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"b":1.0,"a":0.55,"list":[1,2]})"));

  ASSERT_TRUE(SaveFile::Write(File(), object, false));
  EXPECT_EQ(ReadFileBytes(File()), Bom("{\n  \"b\": 1.0,\n  \"a\": 0.55,\n  \"list\": [\n    1,\n    2\n  ]\n}"));
  EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(File())));
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(SaveFileTest, ReadsAFileWithOrWithoutTheMarkAndAnyWhitespace) {
  for (const std::string& text : {Bom(R"({"n":3})"), std::string(" \r\n\t{ \"n\" :\n 3 }\n ")}) {
    WriteFileBytes(File(), text);
    const Orvane::SaveFileContent content = Read();
    EXPECT_EQ(content.Status, SaveFileStatus::Loaded);
    ASSERT_TRUE(content.Object.has_value());
    EXPECT_EQ((*content.Object)["n"], 3);
  }
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(SaveFileTest, AMissingFileIsReportedWithoutLogging) {
  const Orvane::SaveFileContent content = Read();

  EXPECT_EQ(content.Status, SaveFileStatus::Missing);
  EXPECT_FALSE(content.Object.has_value());
  EXPECT_FALSE(SaveFile::Exists(File()));
  EXPECT_THAT(Log.Lines(), IsEmpty());
}

TEST_F(SaveFileTest, AnUnusableFileIsMovedAsideWithAnErrorNamingIt) {
  // The bytes must arrive at the corrupt path unchanged. \xC3 opens a two-byte UTF-8 character but
  // a quote follows it; 1e39 exceeds the largest 32-bit float, about 3.4e38.
  const std::string unusable[] = {
      "",                           // empty
      std::string(Utf8Bom),         // only the mark
      Bom(R"({"n":3,"name":"ab)"),  // truncated
      Bom("[1,2]"),                 // not an object
      Bom("{\"name\":\"\xC3\"}"),   // broken UTF-8
      Bom(R"({"n":1e39})"),         // a number beyond a 32-bit float
      Bom(R"({"n":"three"})"),      // refused by its owner
  };
  for (const std::string& bytes : unusable) {
    Log.Clear();
    WriteFileBytes(File(), bytes);

    const Orvane::SaveFileContent content = Read();

    EXPECT_EQ(content.Status, SaveFileStatus::Unusable);
    EXPECT_FALSE(content.Object.has_value());
    EXPECT_FALSE(SaveFile::Exists(File()));
    EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(File())), bytes);
    ASSERT_THAT(Log.Errors(), SizeIs(1));
    EXPECT_THAT(Log.Errors()[0], HasSubstr(File().string() + " cannot be used"));
    EXPECT_THAT(Log.Errors()[0], HasSubstr(SaveFile::CorruptPath(File()).string()));
  }
  // The log still holds the last entry's error, so the text refused by NeedsNumber has to stay
  // last in the array.
  EXPECT_THAT(Log.Errors()[0], HasSubstr("n must be a number"));
}

TEST_F(SaveFileTest, AGoodBackupTakesThePlaceOfAnUnusableFile) {
  // The JSON is sound and only the owner's check refuses it, so this also shows that such a
  // refusal leads to the backup.
  WriteFileBytes(File(), Bom(R"({"n":"three"})"));
  WriteFileBytes(SaveFile::BackupPath(File()), Bom(R"({"n":2})"));

  const Orvane::SaveFileContent content = Read();

  EXPECT_EQ(content.Status, SaveFileStatus::RestoredFromBackup);
  ASSERT_TRUE(content.Object.has_value());
  EXPECT_EQ((*content.Object)["n"], 2);
  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"n":2})"));
  EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(File())), Bom(R"({"n":"three"})"));
  EXPECT_THAT(Log.Errors(), SizeIs(1));
  EXPECT_THAT(Log.Warnings(), ElementsAre(HasSubstr("restored from " + SaveFile::BackupPath(File()).string())));
  EXPECT_EQ(Read().Status, SaveFileStatus::Loaded);
}

TEST_F(SaveFileTest, ABackupTheOwnerRefusesIsNotUsedEither) {
  WriteFileBytes(File(), "{");
  WriteFileBytes(SaveFile::BackupPath(File()), R"({"n":false})");

  EXPECT_EQ(Read().Status, SaveFileStatus::Unusable);
  EXPECT_FALSE(std::filesystem::exists(File()));
  // The refused file has been moved away, but the refused backup stays where it is. Each of the
  // two has its own error.
  EXPECT_EQ(ReadFileBytes(SaveFile::BackupPath(File())), R"({"n":false})");
  EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr("cannot be used"), HasSubstr("backup")));
}

TEST_F(SaveFileTest, ANewerCorruptFileReplacesTheOlderOne) {
  WriteFileBytes(SaveFile::CorruptPath(File()), "old");
  // Not JSON, so the read sets it aside; a save has one corrupt path, and the later file wins it.
  WriteFileBytes(File(), "new");

  Read();

  EXPECT_EQ(ReadFileBytes(SaveFile::CorruptPath(File())), "new");
}

TEST_F(SaveFileTest, ReplacingAFileThatReadsCleanlyKeepsItAsTheBackup) {
  // The first write finds nothing to keep. After that the backup trails by one: file 2 with backup
  // 1, then file 3 with backup 2, and 1 is gone.
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 1}}, true));
  EXPECT_FALSE(SaveFile::Exists(SaveFile::BackupPath(File())));

  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 2}}, true));
  EXPECT_EQ(ReadFileBytes(SaveFile::BackupPath(File())), Bom(R"({"n":1})"));

  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 3}}, true));
  EXPECT_EQ(ReadFileBytes(SaveFile::BackupPath(File())), Bom(R"({"n":2})"));
  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"n":3})"));
}

TEST_F(SaveFileTest, ABrokenFileIsNotMadeTheBackup) {
  WriteFileBytes(SaveFile::BackupPath(File()), Bom(R"({"n":1})"));
  WriteFileBytes(File(), Bom(R"({"n":)"));

  // The write succeeds over the truncated file without keeping it, as that would have replaced the
  // good backup.
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 2}}, true));

  EXPECT_EQ(ReadFileBytes(SaveFile::BackupPath(File())), Bom(R"({"n":1})"));
  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"n":2})"));
}

TEST_F(SaveFileTest, AFolderThatCannotExistFailsTheWriteWithoutThrowing) {
  WriteFileBytes(DataFolder() / "plain-file", "x");
  const std::filesystem::path file = DataFolder() / "plain-file" / "save.txt";

  // Starts true so that a returned false is what satisfies the check below, not an assignment that
  // did not happen.
  bool written = true;
  EXPECT_NO_THROW(written = SaveFile::Write(file, {{"n", 1}}, true));

  EXPECT_FALSE(written);
  ASSERT_THAT(Log.Errors(), SizeIs(1));
  EXPECT_THAT(Log.Errors()[0], HasSubstr("could not write " + file.string() + ": cannot create"));
  EXPECT_EQ(ReadFileBytes(DataFolder() / "plain-file"), "x");
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndItsBackup) {
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 1}}, true));
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 2}}, true));
  // A folder in the temporary file's place stops the write for every user, root included.
  std::filesystem::create_directory(SaveFile::TemporaryPath(File()));

  EXPECT_FALSE(SaveFile::Write(File(), {{"n", 3}}, true));

  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"n":2})"));
  // A backup of 1, not 2, shows that the failed write did not yet copy the old file over it.
  EXPECT_EQ(ReadFileBytes(SaveFile::BackupPath(File())), Bom(R"({"n":1})"));
  // Clean-up after the failure must not remove something the write did not create.
  EXPECT_TRUE(std::filesystem::is_directory(SaveFile::TemporaryPath(File())));
  EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr("could not write " + File().string())));
}

TEST_F(SaveFileTest, AReadOnlyFolderFailsTheWriteAndLeavesNoTemporaryFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the folder-in-the-way test covers the failure";
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 1}}, true));
  // Without write permission the folder accepts no new, renamed or removed entries, though
  // save.txt itself can still be read.
  ASSERT_EQ(chmod(DataFolder().c_str(), 0555), 0);

  const bool written = SaveFile::Write(File(), {{"n", 2}}, true);

  // Permission comes back before the checks, so the folder can be changed again even if one of
  // them fails.
  chmod(DataFolder().c_str(), 0755);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"n":1})"));
  EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(File())));
  EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr("could not write " + File().string())));
}

TEST_F(SaveFileTest, TextThatIsNotUtf8FailsTheWriteAndKeepsTheOldFile) {
  ASSERT_TRUE(SaveFile::Write(File(), {{"n", 1}}, true));

  // The byte 0xFF occurs nowhere in valid UTF-8, so this text cannot be written as JSON.
  EXPECT_FALSE(SaveFile::Write(File(), {{"name", "\xFF"}}, true));

  EXPECT_EQ(ReadFileBytes(File()), Bom(R"({"n":1})"));
  EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr("could not write " + File().string())));
}

}  // namespace
