/*
 * Checks how a text holder gets hold of the label component it writes to. On a scene object the
 * search runs when the holder is created, which for an inactive object means on activation; on a
 * template it runs as soon as the holder is added. A label assigned before creation takes
 * precedence over the search. The tests compare the cached pointer with the components on the
 * object and read failures from the fixture's error log.
 */
#include "framework/ui/adaptive_text_holder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "framework/exceptions.h"
#include "framework/ui/version_label_plain.h"
#include "framework/ui/version_label_rich.h"
#include "support/runtime_fixture.h"

using Orvane::UI::VersionLabelPlain;
using Orvane::UI::VersionLabelRich;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

/// A holder that forgot to implement a holder interface.
class HolderWithoutLabelKind final : public Orvane::UI::AdaptiveTextHolder {
 public:
  std::string Text() const override { return {}; }
  void SetText(std::string) override {}
};

class AdaptiveTextHolderTest : public TestSupport::RuntimeFixture {
 public:
  /// An inactive object with both label kinds, so each holder must pick its own.
  Engine::SceneObject& LabelObject() {
    // A new object is active, so it is switched off before holders are added. This puts off their
    // creation until SetActive(true) and leaves room to assign a label first.
    Engine::SceneObject& object = TestScene().CreateObject("Label");
    object.SetActive(false);
    object.AddComponent<Engine::Text>();
    object.AddComponent<Engine::RichText>();
    return object;
  }
};

TEST_F(AdaptiveTextHolderTest, EachHolderFindsTheLabelOfItsOwnKindAtCreation) {
  Engine::SceneObject& object = LabelObject();
  VersionLabelRich& rich = object.AddComponent<VersionLabelRich>();
  VersionLabelPlain& plain = object.AddComponent<VersionLabelPlain>();

  object.SetActive(true);

  EXPECT_EQ(rich.CachedText(), object.GetComponent<Engine::RichText>());
  EXPECT_EQ(plain.CachedText(), object.GetComponent<Engine::Text>());
}

TEST_F(AdaptiveTextHolderTest, ALabelAssignedBeforeCreationIsKept) {
  Engine::SceneObject& object = LabelObject();
  // This is the second rich label on the object. GetComponent returns the first, so the test can
  // tell the assigned label from the one a search would find.
  Engine::RichText& assigned = object.AddComponent<Engine::RichText>();
  VersionLabelRich& holder = object.AddComponent<VersionLabelRich>();
  holder.SetCachedText(&assigned);

  object.SetActive(true);

  EXPECT_EQ(holder.CachedText(), &assigned);
  EXPECT_EQ(object.GetComponent<Engine::RichText>()->GetText(), "");
  EXPECT_THAT(assigned.GetText(), HasSubstr("ver. "));
}

TEST_F(AdaptiveTextHolderTest, AuthoringResetFindsTheLabelOnATemplate) {
  Engine::SceneObject& templateRoot = Engine::AssetStore::CreateTemplate("LabelTemplate");
  Engine::Text& label = templateRoot.AddComponent<Engine::Text>();

  VersionLabelPlain& holder = templateRoot.AddComponent<VersionLabelPlain>();

  EXPECT_EQ(holder.CachedText(), &label);
  EXPECT_EQ(label.GetText(), "") << "authoring finds the label but writes nothing";
}

TEST_F(AdaptiveTextHolderTest, AHolderWithoutALabelOnItsObjectWritesNothingAndLogs) {
  Engine::SceneObject& object = TestScene().CreateObject("Bare");
  // The object is active, so the search and its error happen inside AddComponent. Reading Text()
  // afterwards must not add a second entry.
  VersionLabelRich& holder = object.AddComponent<VersionLabelRich>();

  EXPECT_EQ(holder.CachedText(), nullptr);
  EXPECT_EQ(holder.Text(), "");
  EXPECT_THAT(Log.Errors(), ElementsAre(std::string(Orvane::Exceptions::TextLabelMissing) + "Bare"));
}

TEST_F(AdaptiveTextHolderTest, AHolderOfNeitherKindFailsAtCreationAndAtReset) {
  const std::string expected = std::string(Orvane::Exceptions::AdaptiveTextHolderExpected) + "HolderWithoutLabelKind";

  // The live object fails on creation and the template on reset, so the log holds one entry for
  // each path, in this order.
  TestScene().CreateObject("Live").AddComponent<HolderWithoutLabelKind>();
  Engine::AssetStore::CreateTemplate("Authored").AddComponent<HolderWithoutLabelKind>();

  ASSERT_EQ(Log.Errors().size(), 2u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr(expected));
  EXPECT_THAT(Log.Errors()[1], HasSubstr(expected));
}

}  // namespace
