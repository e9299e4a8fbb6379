/*
 * Checks how canvas groups on an element and its ancestors decide whether it may be interacted
 * with, and how a group's alpha is set. One group that is not interactable blocks the elements
 * below it, unless a nearer group ignores its parents.
 */
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include "engine/animation/animated_color_target.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class CanvasGroupTest : public UiTest::UiFixture {};

TEST_F(CanvasGroupTest, InteractionIsDecidedByEveryGroupUpToOneThatIgnoresItsParents) {
  SceneObject& outer = MakeElement(Root(), "Outer", {0, 0}, {100, 100}).GetSceneObject();
  SceneObject& inner = MakeElement(outer, "Inner", {0, 0}, {50, 50}).GetSceneObject();
  SceneObject& leaf = MakeElement(inner, "Leaf", {0, 0}, {10, 10}).GetSceneObject();
  CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
  CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();

  EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(leaf));
  outerGroup.SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(leaf));
  // The search upwards from the leaf now ends at the inner group, which allows interaction, so the
  // outer group's refusal is not reached.
  innerGroup.SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(leaf));
  innerGroup.SetInteractable(false);
  innerGroup.SetEnabled(false);  // a disabled group does not count, so the outer one does again
  EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(leaf));
}

TEST_F(CanvasGroupTest, AlphaIsClampedAndAnimatable) {
  CanvasGroup& group = Root().AddComponent<CanvasGroup>();
  group.SetAlpha(1.5f);
  EXPECT_EQ(group.Alpha(), 1);
  // Reaches the group through its object, the way an animation would, and returns true because
  // there was an alpha to write.
  EXPECT_TRUE(AnimatedColorTarget::WriteAlpha(Root(), 0.25f));
  EXPECT_EQ(group.Alpha(), 0.25f);
}

}  // namespace
