/*
 * Writes a tiny RGBA image to a PNG in a temporary folder, reads it back, and then provokes
 * failures on both the writing and the reading side. Images in memory start with the bottom row
 * while the file starts with the top one, so writing and reading must both flip. Failures are
 * expected as an empty or false result plus a message in the caller's string, never as an
 * exception.
 */
#include "engine/render/image_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class ImageFileTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has left the test early, so tests need not delete what they wrote.
  void TearDown() override { fs::remove_all(Folder); }

  fs::path Folder = TestSupport::MakeTempFolder();
};

/// 3 x 2 texels, each different, bottom row first.
std::vector<std::uint8_t> SmallImage() {
  std::vector<std::uint8_t> rgba;
  // Texel 2 becomes {2, 20, 200, 253}. The alphas run from 255 down to 250, so a lost or forced
  // alpha channel would show up in the comparison.
  for (std::uint8_t texel = 0; texel < 6; ++texel)
    rgba.insert(rgba.end(), {texel, std::uint8_t(10 * texel), 200, std::uint8_t(255 - texel)});
  return rgba;
}

TEST_F(ImageFileTest, RoundTripKeepsEveryTexelAndTheFileStartsWithTheTopRow) {
  const std::vector<std::uint8_t> image = SmallImage();
  std::string error;
  ASSERT_TRUE(Engine::WritePng(Folder / "small.png", 3, 2, image, &error)) << error;

  const std::optional<Engine::DecodedImage> read = Engine::ReadPng(Folder / "small.png", &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->Width, 3);
  EXPECT_EQ(read->Height, 2);
  EXPECT_EQ(read->Rgba, image);

  // As any viewer sees the file: its first row is the last row given.
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* fileOrder = stbi_load((Folder / "small.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(fileOrder, nullptr);
  // A row is 3 texels of 4 bytes, so the file's first 12 bytes must match bytes 12 to 23 of the
  // image.
  EXPECT_EQ(std::vector<std::uint8_t>(fileOrder, fileOrder + 12),
            std::vector<std::uint8_t>(image.begin() + 12, image.end()));
  stbi_image_free(fileOrder);
}

TEST_F(ImageFileTest, UnwritablePathsAndBadImagesAreReportedNotThrown) {
  const std::vector<std::uint8_t> image = SmallImage();
  struct Case {
    fs::path Path;
    int Width;
    int Height;
    std::size_t Bytes;
    const char* ErrorMentions;
  };
  // A full image is 3 * 2 * 4 = 24 bytes. The last case passes 23 and looks for that count in the
  // message.
  const Case cases[] = {
      {Folder / "missing" / "shot.png", 3, 2, image.size(), "missing"},
      {Folder, 3, 2, image.size(), "could not open"},
      {Folder / "a.png", 0, 2, image.size(), "0 x 2"},
      {Folder / "a.png", 3, -1, image.size(), "3 x -1"},
      {Folder / "a.png", 3, 2, image.size() - 1, "23"},
  };
  for (const Case& test : cases) {
    std::string error;
    EXPECT_FALSE(Engine::WritePng(test.Path, test.Width, test.Height, std::span(image).first(test.Bytes), &error));
    EXPECT_THAT(error, ::testing::HasSubstr(test.ErrorMentions));
  }
  // The three cases with a bad size or byte count must fail without leaving a file behind.
  EXPECT_FALSE(fs::exists(Folder / "a.png"));
  EXPECT_FALSE(Engine::WritePng(Folder / "missing" / "shot.png", 3, 2, image)) << "the error is optional";
}

TEST_F(ImageFileTest, ReadingAMissingFileOrOneThatIsNoImageGivesNothing) {
  std::string error;
  EXPECT_FALSE(Engine::ReadPng(Folder / "none.png", &error));
  EXPECT_THAT(error, ::testing::HasSubstr("none.png"));
  // The stream is a temporary, so the file is flushed and closed before ReadPng opens it.
  std::ofstream(Folder / "text.png") << "not an image";
  EXPECT_FALSE(Engine::ReadPng(Folder / "text.png", &error));
  EXPECT_THAT(error, ::testing::HasSubstr("not a readable PNG"));
}

}  // namespace
