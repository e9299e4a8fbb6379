/*
 * Checks the ExtensionMethods helpers for destroying scene objects, testing layers against a mask
 * and switching objects on or off. Destruction behaves differently inside a frame, where it waits
 * for the end, so a probe component runs test code from its frame callbacks. Outside a frame the
 * effect can be checked straight away. Ref variables show whether an object still exists, since
 * they turn false once it is gone.
 */
#include "framework/extension_methods.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::LayerMask;
using Engine::Ref;
using Engine::SceneObject;
using Orvane::ExtensionMethods;

namespace {

/// Runs the test's code inside a frame, where destruction waits for the frame's end.
class FrameProbe : public Engine::Component {
 public:
  // Either callback may be left unset, and it is tested before the call because calling an empty
  // std::function throws.
  std::function<void()> DuringFrame;
  std::function<void()> DuringLateFrame;

 protected:
  void onFrame() override {
    if (DuringFrame) DuringFrame();
  }
  void onLateFrame() override {
    if (DuringLateFrame) DuringLateFrame();
  }
};

class PlainAsset : public Engine::DataAsset {};

class ExtensionMethodsTest : public TestSupport::RuntimeFixture {
 public:
  // Makes a new object and probe on every call, so a test keeps the returned reference and does
  // not call this again to reach the same probe.
  FrameProbe& Probe() { return TestScene().CreateObject("Probe").AddComponent<FrameProbe>(); }
};

TEST_F(ExtensionMethodsTest, DestroySceneObjectTakesTheWholeObjectAtTheEndOfTheFrame) {
  SceneObject& byObject = TestScene().CreateObject("ByObject");
  SceneObject& byComponent = TestScene().CreateObject("ByComponent");
  // The child is never passed to the helper. It is watched to show that destroying the owner takes
  // its children along.
  Ref<SceneObject> child = &byComponent.CreateChild("Child");
  FrameProbe& component = byComponent.AddComponent<FrameProbe>();
  Ref<SceneObject> objectRef = &byObject;
  Ref<SceneObject> ownerRef = &byComponent;

  FrameProbe& probe = Probe();
  probe.DuringFrame = [&] {
    EXPECT_EQ(ExtensionMethods::DestroySceneObject(&byObject), nullptr);
    // Given a component, the helper destroys the object that holds it and not just the component.
    // The null result lets a caller clear its pointer in the same statement.
    EXPECT_EQ(ExtensionMethods::DestroySceneObject(&component), nullptr);
  };
  // Runs later in the same frame, after both destroy calls, and proves that the objects are still
  // there until the frame is over.
  probe.DuringLateFrame = [&] {
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(ownerRef);
    EXPECT_TRUE(child);
  };
  Frames(1);

  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(ownerRef);
  EXPECT_FALSE(child);
}

TEST_F(ExtensionMethodsTest, DestroySceneObjectDispatchesOnTheObjectsRealType) {
  SceneObject& object = TestScene().CreateObject("Object");
  Ref<SceneObject> ref = &object;
  // The static type is just Object, so the helper has to find out at run time that this is a
  // component and then destroy its owner.
  Engine::Object* asObject = &object.AddComponent<FrameProbe>();

  EXPECT_EQ(ExtensionMethods::DestroySceneObject(asObject), nullptr);
  // No frame is running here, so the object is gone as soon as the call returns.
  EXPECT_FALSE(ref);
}

TEST_F(ExtensionMethodsTest, DestroySceneObjectReturnsNullForNullTargets) {
  // The casts select the overload to test, since a bare nullptr does not say which pointer type is
  // meant.
  EXPECT_EQ(ExtensionMethods::DestroySceneObject(static_cast<SceneObject*>(nullptr)), nullptr);
  EXPECT_EQ(ExtensionMethods::DestroySceneObject(static_cast<FrameProbe*>(nullptr)), nullptr);
  EXPECT_EQ(ExtensionMethods::DestroySceneObject(static_cast<Engine::Object*>(nullptr)), nullptr);
}

TEST_F(ExtensionMethodsTest, DestroySceneObjectRefusesOtherObjectsAndLeavesThemAlone) {
  PlainAsset& asset = Engine::AssetStore::Create<PlainAsset>();
  Ref<PlainAsset> ref = &asset;
  try {
    ExtensionMethods::DestroySceneObject(&asset);
    // Reached when nothing was thrown. FAIL also leaves the test at once, so the checks on the
    // asset are skipped in that case.
    FAIL() << "expected InvalidCastError";
  } catch (const Engine::InvalidCastError& error) {
    EXPECT_NE(std::string(error.what()).find("only available for SceneObject, Component and classes derived"),
              std::string::npos)
        << error.what();
  }
  EXPECT_TRUE(ref);
  // The asset must not be marked for later destruction either, which the reference alone would not
  // reveal.
  EXPECT_FALSE(asset.IsDestroyPending());
}

TEST_F(ExtensionMethodsTest, ContainsTestsTheObjectsLayerBit) {
  // The mask holds bit 8 alone, value 256. Layer 9 is bit 9, value 512, so the two share no bit.
  const LayerMask onlyEight = LayerMask::FromLayers({8});
  SceneObject& object = TestScene().CreateObject("Object");
  object.SetLayer(8);
  EXPECT_TRUE(ExtensionMethods::Contains(onlyEight, &object));
  object.SetLayer(9);
  EXPECT_FALSE(ExtensionMethods::Contains(onlyEight, &object));
  // Even a mask with all layers does not contain a null object.
  EXPECT_FALSE(ExtensionMethods::Contains(LayerMask::Everything(), nullptr));
}

struct SetActiveCase {
  const char* Name;
  bool ParentActive;
  bool OwnActive;
  bool Value;
  // True when the call had to switch the object, false when its state in the hierarchy already
  // matched Value.
  bool ExpectedResult;
  bool ExpectedOwnActive;
};

class SetActiveSafeTest : public TestSupport::RuntimeFixture, public ::testing::WithParamInterface<SetActiveCase> {};

TEST_P(SetActiveSafeTest, SwitchesOnlyWhenTheHierarchyStateDiffers) {
  const SetActiveCase& c = GetParam();
  SceneObject& parent = TestScene().CreateObject("Parent");
  SceneObject& target = parent.CreateChild("Target");
  // The target's own flag is set apart from the parent's. With the parent off, the target is
  // inactive in the hierarchy even if its own flag is on.
  target.SetActive(c.OwnActive);
  parent.SetActive(c.ParentActive);

  // The state in the hierarchy decides. In OnWhenOnlyParentInactive the target counts as off, so
  // the call returns true although its own flag was on already. In OffWhenOnlyParentInactive it
  // counts as off too, so nothing is switched and the own flag stays on, ready for the parent's
  // return.
  EXPECT_EQ(ExtensionMethods::SetActiveSafe(&target, c.Value), c.ExpectedResult);
  EXPECT_EQ(target.ActiveSelf(), c.ExpectedOwnActive);
  EXPECT_EQ(parent.ActiveSelf(), c.ParentActive) << "the parent is never touched";
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SetActiveSafeTest,
                         ::testing::Values(SetActiveCase{"OnWhenActive", true, true, true, false, true},
                                           SetActiveCase{"OnWhenInactive", true, false, true, true, true},
                                           SetActiveCase{"OnWhenOnlyParentInactive", false, true, true, true, true},
                                           SetActiveCase{"OffWhenActive", true, true, false, true, false},
                                           SetActiveCase{"OffWhenInactive", true, false, false, false, false},
                                           SetActiveCase{"OffWhenOnlyParentInactive", false, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExtensionMethodsTest, SetActiveSafeIgnoresNull) {
  // Null gives false for both values, so the result does not depend on what was asked for.
  EXPECT_FALSE(ExtensionMethods::SetActiveSafe(nullptr, true));
  EXPECT_FALSE(ExtensionMethods::SetActiveSafe(nullptr, false));
}

}  // namespace
