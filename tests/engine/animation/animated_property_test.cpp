/*
 * Checks how values given by property name reach scene objects, first through setters a test
 * registers itself and then through the colour and alpha targets registered for component types.
 * Registrations are keyed by name or component type and are not tied to one object, so the
 * callbacks get the object or component to write to. The tests apply a few named channels at once
 * and look at what arrived, including the channels that were not named.
 */
#include "engine/animation/animated_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animated_color_target.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

/// Stand-ins for UI components that register themselves as animation targets.
class TintedLabel : public Component {
 public:
  Color Tint = Color::White();
};

class FadeGroup : public Component {
 public:
  float Alpha = 1;
};

class AnimatedPropertyTest : public TestSupport::RuntimeFixture {};

TEST_F(AnimatedPropertyTest, GameCodeRegistersItsOwnProperties) {
  // The registry outlives the test, so what its setters write to must too.
  static std::vector<std::string> writes;
  // The list is static, so a repeated run in the same process would still hold the earlier writes.
  writes.clear();
  AnimatedProperty::Register("Test.Glow", [](SceneObject& object, float value) {
    writes.push_back(object.Name() + "=" + std::to_string(static_cast<int>(value)));
  });
  // A group is read as a whole, changed in the animated channels and written back in one call.
  // Here the getter supplies 7 and 8 and only "h" is animated, so the setter sees 7 and 2.
  AnimatedProperty::RegisterGroup(
      "Test.Size", {"w", "h"},
      [](SceneObject&) {
        return AnimatedProperty::Channels{7, 8, 0, 0};
      },
      [](SceneObject&, const AnimatedProperty::Channels& v) {
        writes.push_back("size " + std::to_string(static_cast<int>(v[0])) + "x" +
                         std::to_string(static_cast<int>(v[1])));
      });
  ASSERT_TRUE(AnimatedProperty::IsRegistered("Test.Glow"));
  ASSERT_TRUE(AnimatedProperty::IsRegistered("Test.Size.h"));

  SceneObject& object = TestScene().CreateObject("Lamp");
  AnimatedProperty::Apply(object, {{"Test.Glow", 3}, {"Test.Size.h", 2}});
  EXPECT_EQ(writes, (std::vector<std::string>{"Lamp=3", "size 7x2"}));
}

TEST_F(AnimatedPropertyTest, ColorAndAlphaReachRegisteredTargets) {
  AnimatedColorTarget::Register<TintedLabel>([](const TintedLabel& l) { return l.Tint; },
                                             [](TintedLabel& l, Color c) { l.Tint = c; });
  AnimatedColorTarget::RegisterAlpha<FadeGroup>([](FadeGroup& g, float a) { g.Alpha = a; });

  SceneObject& label = TestScene().CreateObject("Label");
  auto& tinted = label.AddComponent<TintedLabel>();
  SceneObject& panel = TestScene().CreateObject("Panel");
  auto& group = panel.AddComponent<FadeGroup>();
  auto& panelTint = panel.AddComponent<TintedLabel>();

  // White is (1, 1, 1, 1). Only green and alpha are named, so red and blue keep their 1.
  AnimatedProperty::Apply(label, {{"Color.g", 0.25f}, {"Alpha", 0.5f}});
  // The panel has both kinds of target, and the alpha must go to the FadeGroup alone.
  AnimatedProperty::Apply(panel, {{"Alpha", 0.125f}});

  EXPECT_EQ(tinted.Tint, (Color{1, 0.25f, 1, 0.5f}));
  EXPECT_FLOAT_EQ(group.Alpha, 0.125f);
  EXPECT_EQ(panelTint.Tint, Color::White()) << "a group's own alpha wins over its colour's";
}

TEST_F(AnimatedPropertyTest, ObjectsWithoutAColourTargetAreLeftAlone) {
  SceneObject& plain = TestScene().CreateObject("Plain");
  EXPECT_FALSE(AnimatedColorTarget::WriteColor(plain, Color::Red()));
  EXPECT_FALSE(AnimatedColorTarget::WriteAlpha(plain, 0));
  AnimatedProperty::Apply(plain, {{"Color.r", 0}, {"Alpha", 0}});
  // A missing colour target is skipped silently, even though the properties themselves are
  // registered.
  EXPECT_TRUE(Log.Lines().empty());
}

}  // namespace
