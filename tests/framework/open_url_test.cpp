/*
 * Checks that opening passes the URL unchanged to the platform, and that a blank one is dropped
 * before it gets there.
 */
#include "framework/open_url.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class OpenURLTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Replaces the platform's launcher with a recorder, so no browser starts; returning true
    // reports success.
    Engine::Platform::SetLinkLauncher([this](const std::string& url) {
      Launched.push_back(url);
      return true;
    });
  }
  Orvane::OpenURL& Opener(std::string url) {
    auto& opener = TestScene().CreateObject("Opener").AddComponent<Orvane::OpenURL>();
    opener.URL = std::move(url);
    return opener;
  }
  std::vector<std::string> Launched;
};

TEST_F(OpenURLTest, OpensTheExactURL) {
  Opener("https://example.com/shop?item=3").Open();
  EXPECT_THAT(Launched, ElementsAre("https://example.com/shop?item=3"));
}

TEST_F(OpenURLTest, EmptyOrBlankURLDoesNothing) {
  // Blank covers more than ASCII whitespace: the ideographic space and the no-break space count
  // too.
  for (const char* url : {"", " ", "\t\n  ", "\u3000", "\u00A0 "}) Opener(url).Open();
  EXPECT_THAT(Launched, IsEmpty());
  EXPECT_THAT(Log.Warnings(), IsEmpty()) << "a blank URL is not even offered to the platform";
}

}  // namespace
