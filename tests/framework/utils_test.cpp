/*
 * Checks general helpers: finding components in the scene and in templates, opening links, and
 * turning values into text. Links do not leave the test, because the fixture replaces the
 * platform's launcher with one that only records them.
 */
#include "framework/utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneObject;
using Orvane::Utils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A component type of the tests' own, so a search by type has just the instances made here to
// find.
class Marker : public Engine::Component {};

class UtilsTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Answers true for every link, so a false from OpenURL comes from a check made before the
    // launcher.
    Engine::Platform::SetLinkLauncher([this](const std::string& url) {
      Launched.push_back(url);
      return true;
    });
  }
  std::vector<std::string> Launched;
};

TEST_F(UtilsTest, FindObjectsOfTypeAtSceneAllIncludesInactiveObjectsAndTemplates) {
  SceneObject& active = TestScene().CreateObject("Active");
  Marker& onActive = active.AddComponent<Marker>();
  SceneObject& inactive = TestScene().CreateObject("Inactive");
  inactive.SetActive(false);
  Marker& onInactive = inactive.CreateChild("Child").AddComponent<Marker>();
  Marker& onTemplate = Engine::AssetStore::CreateTemplate("Template").AddComponent<Marker>();

  // ElementsAre checks the order too: the scene's components first, then the template's.
  EXPECT_THAT(Utils::FindObjectsOfTypeAtSceneAll<Marker>(), ElementsAre(&onActive, &onInactive, &onTemplate));
}

TEST_F(UtilsTest, OpenURLHandsTheExactLinkToThePlatform) {
  EXPECT_TRUE(Utils::OpenURL("https://example.com/path?a=1&b=two#top"));
  EXPECT_THAT(Launched, ElementsAre("https://example.com/path?a=1&b=two#top"));
}

TEST_F(UtilsTest, OpenURLRefusesLinksThePlatformDoesNotOpen) {
  EXPECT_FALSE(Utils::OpenURL("file:///etc/passwd"));
  // The scheme is accepted in other links; here the raw space causes the refusal. Each refused
  // link logs one warning.
  EXPECT_FALSE(Utils::OpenURL("https://example.com/a b"));
  EXPECT_THAT(Launched, IsEmpty());
  EXPECT_EQ(Log.Warnings().size(), 2u);
}

TEST_F(UtilsTest, AsStringGivesEachKindOfValueItsOwnTextForm) {
  EXPECT_EQ(Utils::AsString(true), "True");
  EXPECT_EQ(Utils::AsString(false), "False");
  EXPECT_EQ(Utils::AsString(42), "42");
  // 2^53 + 1, which a double cannot hold: a detour through floating point would print
  // 9007199254740992.
  EXPECT_EQ(Utils::AsString(std::int64_t{9007199254740993}), "9007199254740993");
  EXPECT_EQ(Utils::AsString(-3.5f), "-3.5");
  EXPECT_EQ(Utils::AsString(0.1), "0.1");
  EXPECT_EQ(Utils::AsString(2.0f), "2");
  EXPECT_EQ(Utils::AsString('x'), "x");
  EXPECT_EQ(Utils::AsString("literal"), "literal");
  EXPECT_EQ(Utils::AsString(std::string("owned")), "owned");
  EXPECT_EQ(Utils::AsString(static_cast<const char*>(nullptr)), "");

  SceneObject& object = TestScene().CreateObject("Named");
  Marker& marker = object.AddComponent<Marker>();
  // Objects, components and references give the object's name; a null pointer or empty reference
  // gives empty text instead of being followed.
  EXPECT_EQ(Utils::AsString(object), "Named");
  EXPECT_EQ(Utils::AsString(&marker), "Named");
  EXPECT_EQ(Utils::AsString(static_cast<Marker*>(nullptr)), "");
  EXPECT_EQ(Utils::AsString(Engine::Ref<SceneObject>(&object)), "Named");
  EXPECT_EQ(Utils::AsString(Engine::Ref<SceneObject>()), "");
}

}  // namespace
