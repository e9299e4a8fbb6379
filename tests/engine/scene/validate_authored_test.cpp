/*
 * Checks that ValidateAuthored calls onValidate on the components of a whole scene or of one
 * template's object tree. The Checked component writes its label to a journal, so the tests can
 * compare which components were reached and in what order. A component that throws is logged as an
 * error and the pass goes on with the rest.
 */
#include "engine/scene/validate_authored.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Points at the running test's Validated list and is null between tests, so a Checked may be
// validated only between SetUp and TearDown.
std::vector<std::string>* Journal = nullptr;

class Checked : public Component {
 public:
  std::string Label;
  bool Fails = false;

 protected:
  void onValidate() override {
    // Throws before the journal is written, so a failing component shows up in the error log and
    // not in the list.
    if (Fails) throw std::runtime_error(Label + " is misconfigured");
    Journal->push_back(Label);
  }
};

class ValidateAuthoredTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Journal = &Validated;
  }
  void TearDown() override {
    Journal = nullptr;
    RuntimeFixture::TearDown();
  }

  static Checked& Add(SceneObject& object, std::string label) {
    auto& checked = object.AddComponent<Checked>();
    checked.Label = std::move(label);
    return checked;
  }

  std::vector<std::string> Validated;
};

TEST_F(ValidateAuthoredTest, ValidatesEveryComponentOfTheSceneInHierarchyOrder) {
  SceneObject& first = TestScene().CreateObject("First");
  Add(first, "first");
  Add(first, "first, disabled").SetEnabled(false);
  SceneObject& inactive = first.CreateChild("Inactive child");
  inactive.SetActive(false);
  Add(inactive, "inactive child");
  Add(TestScene().CreateObject("Second"), "second");
  EXPECT_THAT(Validated, IsEmpty()) << "adding components does not validate them";

  ValidateAuthored(TestScene());
  // An object's own components come first, then its children, then the next root. Neither a
  // disabled component nor an inactive object is passed over.
  EXPECT_THAT(Validated, ElementsAre("first", "first, disabled", "inactive child", "second"));
}

TEST_F(ValidateAuthoredTest, ValidatesATemplateAndGoesOnPastAFailure) {
  SceneObject& root = AssetStore::CreateTemplate("Template");
  Add(root, "broken").Fails = true;
  Add(root.CreateChild("Part"), "part");

  ValidateAuthored(root);
  EXPECT_THAT(Validated, ElementsAre("part"));
  EXPECT_THAT(Log.Errors(), ElementsAre("broken is misconfigured"));
}

}  // namespace
