/*
 * Checks that the rich-text and the plain version label both write the application version behind
 * the same prefix.
 */
#include "framework/ui/version_label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "framework/ui/version_label_plain.h"
#include "framework/ui/version_label_rich.h"
#include "support/runtime_fixture.h"

namespace {

class VersionLabelTest : public TestSupport::RuntimeFixture {};

TEST_F(VersionLabelTest, BothLabelKindsShowTheBuildsVersionAfterVerAndOneSpace) {
  const std::string expected = "ver. " + std::string(Engine::Platform::ApplicationVersion());
  Engine::SceneObject& object = TestScene().CreateObject("Version");
  // Inactive until all four components are on it; the texts are then filled within the activation,
  // as no frame runs before the checks.
  object.SetActive(false);
  Engine::RichText& rich = object.AddComponent<Engine::RichText>();
  Engine::Text& plain = object.AddComponent<Engine::Text>();
  object.AddComponent<Orvane::UI::VersionLabelRich>();
  object.AddComponent<Orvane::UI::VersionLabelPlain>();

  object.SetActive(true);

  EXPECT_EQ(rich.GetText(), expected);
  EXPECT_EQ(plain.GetText(), expected);
  // An empty version would let the comparisons above pass on the bare prefix.
  EXPECT_FALSE(Engine::Platform::ApplicationVersion().empty());
}

}  // namespace
