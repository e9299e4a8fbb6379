/*
 * Checks the two sources of a device identifier: a digest of the operating system's machine id,
 * and a generated value kept in a file. The fixture gives each test its own temporary folder, so
 * files written as input or left by the code under test never mix. Log captures count the warnings
 * and errors that go with a damaged or unwritable file.
 */
#include "engine/platform/device_identifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;

class DeviceIdentifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "towerblaze-device-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the real name
    // is known only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }

  fs::path Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(_folder / name, std::ios::binary) << text;
    return _folder / name;
  }

  // Returns the first line without its line break, or an empty string if the file cannot be
  // opened.
  std::string Read(const std::string& name) const {
    std::ifstream file(_folder / name);
    std::string text;
    std::getline(file, text);
    return text;
  }

  fs::path _folder;
};

// The whole string must match, so 63 digits or upper-case letters fail.
const auto IsHexIdentifier = ::testing::MatchesRegex("[0-9a-f]{64}");

TEST_F(DeviceIdentifierTest, MachineIdComesFromTheFirstUsableLocation) {
  const fs::path missing = _folder / "missing";
  const fs::path empty = Write("empty", "\n");
  const fs::path uninitialised = Write("booting", "uninitialized\n");
  const fs::path real = Write("machine-id", "  0123456789abcdef0123456789abcdef\n");
  const fs::path later = Write("later", "fedcba9876543210fedcba9876543210\n");

  // The missing, blank and "uninitialized" files are passed over, the spaces and line break around
  // the real id are trimmed, and the later file is not used.
  EXPECT_EQ(Engine::ReadMachineId({missing, empty, uninitialised, real, later}), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(Engine::ReadMachineId({missing, empty, uninitialised}), std::nullopt);
  EXPECT_EQ(Engine::ReadMachineId({}), std::nullopt);
}

TEST_F(DeviceIdentifierTest, IdentifierIsAFixedOneWayDigestOfTheMachineId) {
  const std::string machineId = "0123456789abcdef0123456789abcdef";
  const std::string identifier = Engine::DeviceIdentifierFromMachineId(machineId);

  // Saved files carry this value, so the derivation must never change between versions.
  EXPECT_EQ(identifier, "5707bccf1ff9e3c2a2d654e08bff9ec0621c7dec4f5eb0850cd1f175f1ad88a3");
  EXPECT_EQ(identifier.find(machineId), std::string::npos);
  // Only the last character differs, f against e.
  EXPECT_NE(Engine::DeviceIdentifierFromMachineId("0123456789abcdef0123456789abcdee"), identifier);
}

TEST_F(DeviceIdentifierTest, StoredIdentifierIsMadeOnceAndThenKept) {
  const std::string first = Engine::StoredDeviceIdentifier(_folder);

  EXPECT_THAT(first, IsHexIdentifier);
  EXPECT_EQ(Read("device-id"), first);
  EXPECT_EQ(Engine::StoredDeviceIdentifier(_folder), first);
  EXPECT_FALSE(fs::exists(_folder / "device-id.partial"));

  fs::create_directory(_folder / "other");
  // A second folder yields another value, so the identifier belongs to the folder and not to the
  // machine.
  EXPECT_NE(Engine::StoredDeviceIdentifier(_folder / "other"), first);
}

TEST_F(DeviceIdentifierTest, MalformedStoredIdentifierIsReplaced) {
  // An empty file counts as malformed, not as absent. The last two texts each miss by one rule:
  // one digit short, and the right length in upper case.
  const std::string brokenTexts[] = {"", "not hex at all", std::string(63, 'a'), std::string(64, 'A')};
  for (const std::string& broken : brokenTexts) {
    TestSupport::LogCapture log;
    Write("device-id", broken);
    const std::string identifier = Engine::StoredDeviceIdentifier(_folder);

    EXPECT_THAT(identifier, IsHexIdentifier) << '"' << broken << '"';
    EXPECT_EQ(Read("device-id"), identifier);
    EXPECT_EQ(log.Warnings().size(), 1u) << '"' << broken << '"';
  }
}

TEST_F(DeviceIdentifierTest, UnwritableFolderStillGivesAnIdentifierAndLogsAnError) {
  TestSupport::LogCapture log;
  // The parent folders do not exist, so nothing can be stored, yet the caller still gets a
  // well-formed identifier.
  const std::string identifier = Engine::StoredDeviceIdentifier(_folder / "no" / "such" / "folder");

  EXPECT_THAT(identifier, IsHexIdentifier);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("device-id"), std::string::npos);
}

}  // namespace
